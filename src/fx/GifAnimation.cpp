/*
 * Derives the frame from game time instead of counting updates, so animations of equal rate and
 * length stay in step and a slow update skips sprites.
 */
#include "fx/GifAnimation.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/scene/FieldReader.h"
#include "engine/render/SpriteRenderer.h"

int GifAnimation::FrameAt(double time, float framesPerSecond, int count) {
  if (count <= 0) return -1;
  // At 8 frames per second, time 2.6 gives 20.8, cut to 20; with 6 sprites that is frame 2.
  long long f = static_cast<long long>(time * framesPerSecond);
  f %= count;
  return int(f < 0 ? f + count : f);
}

void GifAnimation::update() {
  int f = FrameAt(engine().time().time, framesPerSecond, int(sprites.size()));
  if (f < 0 || f == shown_) return;
  if (auto* r = gameObject()->getComponent<engine::SpriteRenderer>()) {
    r->sprite = sprites[size_t(f)];
    // Stored only once a renderer took the sprite, so without one the next update tries again.
    shown_ = f;
    engine().markDirty();
  }
}

void GifAnimation::readFields(engine::FieldReader& r) {
  sprites = r.sprites("sprites");
  r.read("framesPerSecond", framesPerSecond);
}
