/*
 * Interpolates between timed keys with cubic Hermite segments whose tangents come from the
 * neighbouring keys, and works out the world point where a flight ends.
 */
#include "play/targets/FlightCurve.h"

#include "engine/render/Camera.h"
#include "engine/ui/CanvasLayout.h"
#include "engine/ui/RectTransform.h"

// The slope at an inner key is that of the line joining its two neighbours, so speed does not jump
// at the key; the neighbours' times must differ.
float FlightCurve::slope(size_t i) const {
  if (i == 0 || i + 1 >= keys_.size()) return 0;
  const Key& a = keys_[i - 1];
  const Key& b = keys_[i + 1];
  return (b.value - a.value) / (b.time - a.time);
}

float FlightCurve::evaluate(float t) const {
  if (keys_.empty()) return 0;
  if (t <= keys_.front().time) return keys_.front().value;
  if (t >= keys_.back().time) return keys_.back().value;
  // The loop bound keeps i + 1 a valid index; a single key has already returned above.
  size_t i = 0;
  while (i + 2 < keys_.size() && t > keys_[i + 1].time) ++i;
  const Key& a = keys_[i];
  const Key& b = keys_[i + 1];
  float h = b.time - a.time;
  float s = (t - a.time) / h;
  float s2 = s * s, s3 = s2 * s;
  float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
  return h00 * a.value + h10 * h * slope(i) + h01 * b.value + h11 * h * slope(i + 1);
}

engine::Vec3 TargetIconWorldPosition(engine::Engine& e, engine::GameObject* icon) {
  if (!icon) return {};
  if (icon->getComponent<engine::RectTransform>()) {
    engine::Rect r = engine::CanvasLayout::screenRectOf(*icon, e.input().screenSize());
    engine::Camera* cam = engine::Camera::main(e);
    if (cam && r.w > 0 && r.h > 0) {
      engine::Vec2 w = cam->screenToWorld({r.x + r.w * 0.5f, r.y + r.h * 0.5f}, e.input().screenSize());
      return {w.x, w.y, 0};
    }
  }
  return icon->position();
}
