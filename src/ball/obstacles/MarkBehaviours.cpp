// What the obstacle marks do besides showing their picture: the closing ball's lids, the lock
// core's unlocking, the cloud fading away and the glass breaking.
#include "ball/ball.h"
#include "ball/obstacles/ObstacleRules.h"
#include "board/BallMarks.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"

namespace {
// Seconds each frame of the lids and of the lock is shown.
constexpr double kLidFrameSeconds = 0.1;
constexpr double kLockFrameSeconds = 0.1;
constexpr double kGlassFrameSeconds = 0.05;
// How far the lock sits below the ball's centre, in world units.
constexpr float kLockDrop = 0.2f;

ball* ownerBall(engine::GameObject* mark) {
  engine::GameObject* p = mark ? mark->parent() : nullptr;
  return p ? p->getComponent<ball>() : nullptr;
}

engine::SpriteRenderer* rendererOf(engine::GameObject* o) { return o->getComponent<engine::SpriteRenderer>(); }
}  // namespace

void MarkClose::start() {
  resetColorWithCloseFlag();
  if (!sprites.empty()) show(closeFlag ? sprites.front() : sprites.back());
}

void MarkClose::resetColorWithCloseFlag() {
  if (ball* b = ownerBall(gameObject())) b->ball_color = CloseKindFor(b->ball_color, closeFlag);
}

engine::Routine MarkClose::ChangeCloseFlagWithEffect() {
  closeFlag = !closeFlag;
  resetColorWithCloseFlag();
  const std::vector<std::string> frames = sprites;
  const size_t n = frames.size();
  for (size_t i = 0; i < n; ++i) {
    // Shutting plays the lids from open to closed, opening the other way.
    show(closeFlag ? frames[n - 1 - i] : frames[i]);
    co_await engine::wait(kLidFrameSeconds);
  }
}

void MarkLockCore::start() {
  if (!sprites.empty()) show(sprites.front());
  engine::Vec3 p = gameObject()->position();
  gameObject()->setPosition({p.x, p.y - kLockDrop, p.z});
}

engine::Routine MarkLockCore::destroyChainAnimation() {
  engine::GameObject* self = gameObject();
  // Out from under the ball, whose pop takes its "Effect" child with it.
  if (engine::GameObject* meshes = engine().find("-Meshes")) self->setParent(meshes, true);
  const std::vector<std::string> frames = sprites;
  for (const std::string& f : frames) {
    show(f);
    co_await engine::wait(kLockFrameSeconds);
  }
  engine().destroy(self);
}

void MarkCloud::destroyCloud(float sec) {
  engine::GameObject* self = gameObject();
  engine::Handle<engine::GameObject> handle(self);
  engine().tweens().fade(self, 0, sec).onComplete([handle] {
    if (engine::GameObject* o = handle.get())
      if (auto* sr = rendererOf(o)) sr->sprite.clear();
  });
}

engine::Routine MarkGlass::DestroyGlassAnimation() {
  const std::vector<std::string> frames = GlassSprites;
  for (const std::string& f : frames) {
    show(f);
    co_await engine::wait(kGlassFrameSeconds);
  }
  show("");
}
