/*
 * Runs the flash as a routine that shows sprites one by one between random pauses. The routine
 * starts on each enabling and reads the sequences, type and frame rate as it goes, so these must
 * be loaded before the object is enabled.
 */
#include "fx/GifFlash.h"

#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/FieldReader.h"
#include "fx/EffectRandom.h"

void GifFlash::readFields(engine::FieldReader& r) {
  r.each("typeSprites", [&](engine::FieldReader& e) { typeSprites.push_back(e.sprites("sprites")); });
  r.read("type", type);
  r.read("frame", frame);
  if (frame <= 0) {
    r.error("frame", "the flash needs a positive frame rate");
    // Both RestAfter and Loop divide by the frame rate, so zero must not get through.
    frame = 8;
  }
  // A bad number is reported but kept; Loop and RestAfter check the range again before indexing.
  if (!typeSprites.empty() && (type < 0 || size_t(type) >= typeSprites.size()))
    r.error("type", "no sequence number " + std::to_string(type));
}

void GifFlash::awake() { Show(""); }

// Hiding the object stops the loop; each showing starts it again.
void GifFlash::onEnable() { startRoutine(Loop()); }

float GifFlash::RestAfter() const {
  // 12 sprites at 8 per second rest 1.5 + 2 = 3.5 seconds; an invalid type counts as no sprites
  // and rests 2.
  size_t n = type >= 0 && size_t(type) < typeSprites.size() ? typeSprites[size_t(type)].size() : 0;
  return float(n) / frame + 2.0f;
}

engine::Routine GifFlash::Loop() {
  // Made anew on each start from the same path, so a restarted loop repeats the same pauses.
  engine::Random random = EffectRandom(*gameObject());
  for (;;) {
    co_await engine::wait(random.range(0.0f, 10.0f));
    if (type >= 0 && size_t(type) < typeSprites.size()) {
      for (const std::string& sprite : typeSprites[size_t(type)]) {
        Show(sprite);
        co_await engine::wait(1.0f / frame);
      }
    }
    Show("");
    co_await engine::wait(RestAfter());
    co_await engine::wait(random.range(0.0f, 5.0f));
  }
}

void GifFlash::Show(const std::string& sprite) {
  if (auto* r = gameObject()->getComponent<engine::SpriteRenderer>()) {
    r->sprite = sprite;
    engine().markDirty();
  }
}
