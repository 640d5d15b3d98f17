/*
 * Steps a sprite renderer through a list of frames and then destroys the object, so an effect
 * cleans up after itself. StartEffect launches the play routine. Spawned effects set autoStart_
 * and are launched by start; the others wait for a StartEffect call.
 */
#include "play/boosts/BoostEffectAnimation.h"

#include "board/BallCreator.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/FieldReader.h"

void BoostEffectAnimation::readFields(engine::FieldReader& r) {
  sprites = r.sprites("sprites");
  r.read("frametime", frametime);
  r.read("loopcnt", loopcnt);
  r.read("destroyparent", destroyparent);
  r.read("scalewithball", scalewithball);
}

void BoostEffectAnimation::awake() {
  renderer_ = gameObject()->getComponent<engine::SpriteRenderer>();
  if (scalewithball) gameObject()->setLocalScale({BallCreator::scalerate, BallCreator::scalerate, 1});
}

void BoostEffectAnimation::start() {
  if (autoStart_) StartEffect();
}

void BoostEffectAnimation::StartEffect() { startRoutine(play()); }

engine::Routine BoostEffectAnimation::play() {
  const size_t frames = sprites.size();
  for (size_t i = 0;; ++i) {
    // The index runs on across loops: with 4 frames and a loopcnt of 2, index 5 shows sprites[1]
    // and index 8 ends the effect. An empty list ends it at once, before the modulo below could
    // divide by zero.
    if (frames == 0 || i >= static_cast<size_t>(loopcnt) * frames) {
      engine::GameObject* doomed = destroyparent && gameObject()->parent() ? gameObject()->parent() : gameObject();
      engine().destroy(doomed);
      co_return;
    }
    if (renderer_) renderer_->sprite = sprites[i % frames];
    co_await engine::wait(frametime);
  }
}

BoostEffectAnimation* BoostEffectAnimation::Spawn(engine::Engine& engine, engine::Vec3 at, std::vector<std::string> frames) {
  engine::GameObject* o = engine.createObject("BoostEffect", nullptr);
  o->setPosition(at);
  auto* sr = o->addComponent<engine::SpriteRenderer>();
  sr->sortingLayer = "Ball";
  sr->orderInLayer = 40;
  auto* fx = o->addComponent<BoostEffectAnimation>();
  fx->sprites = std::move(frames);
  fx->scalewithball = true;
  fx->autoStart_ = true;
  return fx;
}
