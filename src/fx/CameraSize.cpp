#include "fx/CameraSize.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"

namespace {
float round2(float v) { return std::round(v * 100.0f) / 100.0f; }
}  // namespace

float CameraSize::SizeFor(float width, float height) {
  if (width <= 0) return 7.1f;
  int r = int(std::lround(height / width * 100.0f));  // the ratio rounded to 2 decimals, in hundredths
  switch (r) {
    case 160: return 6.4f;
    case 178: return 7.1f;
    case 150: return 6.0f;
    case 133: return 5.34f;
    case 167: return 6.68f;
    case 125: return 5.0f;
    default: return round2((r / 100.0f) / 1.78f) * 7.12f;
  }
}

void CameraSize::awake() { Apply(); }

// The window can be resized on a desktop; the size follows it with the same rule.
void CameraSize::update() {
  if (engine().input().screenSize() != applied_) Apply();
}

void CameraSize::Apply() {
  engine::Vec2 screen = engine().input().screenSize();
  applied_ = screen;
  if (auto* cam = gameObject()->getComponent<engine::Camera>()) cam->orthographicSize = SizeFor(screen.x, screen.y);
}
