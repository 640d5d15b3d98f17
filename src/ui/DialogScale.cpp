/*
 * Picks one of two uniform scales from the screen's shape, once on waking: 1536 by 2048 gives
 * 0.75, above 0.667, so the tablet ratio applies.
 */
#include "ui/DialogScale.h"

#include "engine/core/Engine.h"
#include "engine/scene/FieldReader.h"

void DialogScale::readFields(engine::FieldReader& r) {
  r.read("ipadratio", ipadratio);
  r.read("phoneratio", phoneratio);
}

float DialogScale::RatioFor(float width, float height) const {
  bool tablet = height > 0 && width / height > 1.0f / 1.5f;
  return tablet ? ipadratio : phoneratio;
}

void DialogScale::awake() {
  engine::Vec2 screen = engine().input().screenSize();
  float k = RatioFor(screen.x, screen.y);
  gameObject()->setLocalScale({k, k, 1});
}
