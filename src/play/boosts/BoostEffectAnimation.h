#pragma once
// A frame-by-frame effect: shows its frames in turn, a number of loops, then removes its object
// (or its parent's).
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace engine {
class FieldReader;
class SpriteRenderer;
class Engine;
}

class BoostEffectAnimation : public engine::Behaviour {
 public:
  std::vector<std::string> sprites;   // the frames
  float frametime = 0.05f;            // seconds a frame
  int loopcnt = 1;
  bool destroyparent = false;
  bool scalewithball = false;         // take the board's ball scale when created

  // Reads the frames and settings.
  void readFields(engine::FieldReader& r);
  // Takes the sprite renderer; scales with the balls when asked.
  void awake() override;
  // Starts a spawned effect.
  void start() override;
  // Plays the frames, then removes the effect.
  void StartEffect();

  // Creates a one-shot effect object at a world position; it plays from its first frame.
  static BoostEffectAnimation* Spawn(engine::Engine& engine, engine::Vec3 at, std::vector<std::string> frames);

 private:
  engine::Routine play();
  engine::SpriteRenderer* renderer_ = nullptr;
  bool autoStart_ = false;
};
