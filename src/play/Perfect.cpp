/*
 * Shows a praise picture each time its object is enabled, then switches the object off again
 * through a timed routine. Enabling it again picks a picture afresh.
 */
#include "play/Perfect.h"

#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/FieldReader.h"
#include "engine/ui/Image.h"

namespace {
// Seconds the praise stays on screen.
constexpr float kShowTime = 2.0f;

engine::Routine hideLater(engine::GameObject* o) {
  co_await engine::wait(kShowTime);
  o->setActive(false);
}
}  // namespace

void Perfect::readFields(engine::FieldReader& r) {
  if (r.has("images")) images = r.sprites("images");
  r.read("idx", idx);
}

int Perfect::PictureIndex(int idx, int count, engine::Random& random) {
  if (count <= 0) return -1;
  // With five pictures, idx 7 becomes 4. An empty list has already returned -1 above, so count - 1
  // is never negative here.
  if (idx >= count) idx = count - 1;
  if (idx < 0) return random.range(0, count);
  return idx;
}

void Perfect::onEnable() {
  int count = static_cast<int>(images.size());
  if (idx >= count) idx = count - 1;
  int shown = PictureIndex(idx, count, engine().random());
  // Without pictures the present sprite stays, but the object still hides on time.
  if (shown >= 0) {
    if (auto* img = gameObject()->getComponent<engine::Image>()) img->setSprite(images[shown]);
    if (auto* sr = gameObject()->getComponent<engine::SpriteRenderer>()) sr->setSprite(images[shown]);
  }
  startRoutine(hideLater(gameObject()));
}
