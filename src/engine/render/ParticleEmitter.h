#pragma once
// A simple particle system on an object: bursts and a steady rate, each particle with a life, a
// speed in a cone, gravity, and size and colour blended from start to end over its life. Simulated
// on game time with a seeded source, so a run with the same seed draws the same particles.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Random.h"

namespace engine {

struct Particle {
  Vec2 position;   // world units (or local to the emitter when simulateLocal)
  Vec2 velocity;   // units per second
  float age = 0;   // seconds
  float life = 1;  // seconds
  float rotation = 0;
  float spin = 0;  // degrees per second
};

class ParticleEmitter : public Behaviour {
 public:
  std::string sprite;                 // picture of each particle
  std::string sortingLayer = "Default";
  int orderInLayer = 0;
  float rate = 0;                     // particles per second while emitting
  int burstOnStart = 0;               // particles emitted at once when the object starts
  float lifeMin = 0.6f, lifeMax = 1.0f;
  float speedMin = 1.0f, speedMax = 3.0f;  // units per second
  float direction = 90;               // degrees, 90 = up
  float spread = 360;                 // full cone angle in degrees
  float gravity = 0;                  // units per second squared, downwards
  float startSize = 0.3f, endSize = 0.0f;  // world units (sprite drawn this wide)
  Color startColor = Color::white();
  Color endColor = Color::clear();
  float spinMin = 0, spinMax = 0;     // degrees per second
  float duration = 0;                 // seconds of rate emission; 0 = forever
  int maxParticles = 500;
  bool simulateLocal = false;         // particles follow the emitter when it moves
  bool emitting = true;
  uint64_t seed = 0;                  // 0 draws the seed from the game-wide random source

  // Emits n particles at once.
  void burst(int n);
  // Advances the simulation by dt seconds (the frame loop calls it through update()).
  void simulate(float dt);
  // Particles alive now.
  const std::vector<Particle>& particles() const { return particles_; }
  // Size and colour of a particle at its age.
  float sizeOf(const Particle& p) const;
  Color colorOf(const Particle& p) const;
  // World position of a particle.
  Vec2 worldPosition(const Particle& p) const;
  // Drops every particle.
  void clear() { particles_.clear(); }
  // Draws the particles only inside this world rectangle (a mask over them), until clearClip.
  void setClip(Rect world) {
    clip_ = world;
    clipped_ = true;
  }
  void clearClip() { clipped_ = false; }
  // True while a clip rectangle is set.
  bool clipped() const { return clipped_; }
  // The clip rectangle in world units.
  const Rect& clip() const { return clip_; }

  void start() override;
  void update() override;

 protected:
  // Lists the emitter with its engine, so drawing finds it without walking every object.
  void onAttach() override;
  void onDetach() override;

 private:
  void spawn();
  void ensureSeeded();
  Random random_{1};
  bool seeded_ = false;
  float elapsed_ = 0;
  float carry_ = 0;
  std::vector<Particle> particles_;
  bool clipped_ = false;
  Rect clip_{};
};

}  // namespace engine
