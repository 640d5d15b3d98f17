/*
 * Takes the frame number from GifAnimation::FrameAt, so an image and a sprite renderer with equal
 * rate and length show the same frame.
 */
#include "fx/GifImageAnimation.h"

#include "engine/core/Engine.h"
#include "engine/scene/FieldReader.h"
#include "engine/ui/Image.h"
#include "fx/GifAnimation.h"

void GifImageAnimation::update() {
  int f = GifAnimation::FrameAt(engine().time().time, framesPerSecond, int(sprites.size()));
  // Skips the redraw request while the frame is unchanged, and the indexing when there are no
  // sprites.
  if (f < 0 || f == shown_) return;
  if (auto* img = gameObject()->getComponent<engine::Image>()) {
    img->sprite = sprites[size_t(f)];
    shown_ = f;
    engine().markDirty();
  }
}

void GifImageAnimation::readFields(engine::FieldReader& r) {
  sprites = r.sprites("sprites");
  r.read("framesPerSecond", framesPerSecond);
}
