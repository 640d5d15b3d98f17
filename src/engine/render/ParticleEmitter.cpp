/*
 * Spawns, moves and expires particles. Each update() hands the frame's game time to simulate(),
 * which moves the living particles, removes the dead and only then emits by rate, so a new
 * particle first moves in the next step. Bursts and the rate share spawn() and its cap. Size and
 * colour are not stored but worked out from age and life when asked for.
 */
#include "engine/render/ParticleEmitter.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

namespace {
Color mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
}  // namespace

// Seeded at the first particle, so a seed set after the component was added still counts.
void ParticleEmitter::ensureSeeded() {
  if (!seeded_) {
    random_.setSeed(seed ? seed : (uint64_t(Random::global().next()) << 32 | Random::global().next()));
    seeded_ = true;
  }
}

void ParticleEmitter::onAttach() {
  Behaviour::onAttach();
  engine().listComponent(this);
}

void ParticleEmitter::onDetach() {
  engine().unlistComponent(this);
  Behaviour::onDetach();
}

void ParticleEmitter::start() {
  if (burstOnStart > 0) burst(burstOnStart);
}

void ParticleEmitter::update() { simulate(engine().time().deltaTime); }

void ParticleEmitter::burst(int n) {
  for (int i = 0; i < n; ++i) spawn();
}

void ParticleEmitter::spawn() {
  // At the cap the request is dropped, not kept for later.
  if (int(particles_.size()) >= maxParticles) return;
  ensureSeeded();
  Particle p;
  float angle = direction + random_.range(-spread * 0.5f, spread * 0.5f);
  float speed = random_.range(speedMin, speedMax);
  p.velocity = rotateDeg({1, 0}, angle) * speed;
  // The lower limit keeps age / life in sizeOf() and colorOf() from dividing by zero.
  p.life = std::max(0.01f, random_.range(lifeMin, lifeMax));
  p.spin = random_.range(spinMin, spinMax);
  // With equal spin limits this draw is skipped, so changing them also shifts the later random
  // values of a seeded run.
  p.rotation = spinMin != spinMax ? random_.range(0.0f, 360.0f) : 0;
  // Local particles start at the origin; worldPosition() applies the object's transform when they
  // are drawn.
  p.position = simulateLocal || !gameObject() ? Vec2{} : gameObject()->position().xy();
  particles_.push_back(p);
}

void ParticleEmitter::simulate(float dt) {
  if (dt <= 0) return;
  for (auto& p : particles_) {
    p.age += dt;
    p.velocity.y -= gravity * dt;
    p.position = p.position + p.velocity * dt;
    p.rotation += p.spin * dt;
  }
  particles_.erase(std::remove_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.age >= p.life; }),
                   particles_.end());
  // elapsed_ does not include this step yet, so the step that crosses the duration still emits for
  // its whole dt.
  if (emitting && rate > 0 && (duration <= 0 || elapsed_ < duration)) {
    // The fraction is carried over: a rate of 10 with dt 0.25 gives 2.5, so two spawn and 0.5
    // waits for the next step.
    carry_ += rate * dt;
    while (carry_ >= 1) {
      carry_ -= 1;
      spawn();
    }
  }
  elapsed_ += dt;
  if (!particles_.empty() && gameObject()) engine().markDirty();
}

float ParticleEmitter::sizeOf(const Particle& p) const {
  float t = std::clamp(p.age / p.life, 0.0f, 1.0f);
  return startSize + (endSize - startSize) * t;
}

Color ParticleEmitter::colorOf(const Particle& p) const {
  return mix(startColor, endColor, std::clamp(p.age / p.life, 0.0f, 1.0f));
}

Vec2 ParticleEmitter::worldPosition(const Particle& p) const {
  if (simulateLocal && gameObject()) return gameObject()->transformPoint(Vec3(p.position)).xy();
  return p.position;
}

}  // namespace engine
