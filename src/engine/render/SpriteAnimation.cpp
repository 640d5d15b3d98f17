/*
 * Picks a frame from elapsed time, not by counting updates, so slow frames skip pictures without
 * drifting. play() notes the start time, and apply() writes the sprite only when the index
 * changes.
 */
#include "engine/render/SpriteAnimation.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

int SpriteAnimation::frameAt(double t, float fps, int count, bool loop) {
  if (count <= 0) return -1;
  if (t < 0) t = 0;
  long long f = static_cast<long long>(std::floor(t * fps));
  // At t = 1.3 and 8 fps f is 10; with 4 frames looping shows 2, otherwise the last frame, 3.
  if (loop) return int(f % count);
  return f >= count ? count - 1 : int(f);
}

double SpriteAnimation::now() const {
  const Time& t = gameObject()->engine().time();
  return realTime ? t.unscaledTime : t.time;
}

void SpriteAnimation::play() {
  playing_ = true;
  startedAt_ = now();
  // No frame has index -1, so apply() writes the sprite even when the same frame comes up again.
  current_ = -1;
  apply();
}

void SpriteAnimation::start() {
  if (playOnStart) play();
}

void SpriteAnimation::update() {
  if (playing_) apply();
}

void SpriteAnimation::apply() {
  double t = fromGameStart ? now() : now() - startedAt_;
  int f = frameAt(t, fps, int(frames.size()), loop);
  if (f < 0 || f == current_) return;
  current_ = f;
  if (auto* r = gameObject()->getComponent<SpriteRenderer>()) {
    r->sprite = frames[size_t(f)];
    engine().markDirty();
  }
}

}  // namespace engine
