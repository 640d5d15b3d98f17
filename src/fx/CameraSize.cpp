#include "fx/CameraSize.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/FieldReader.h"

namespace {
float round2(float v) { return std::round(v * 100.0f) / 100.0f; }

// The phone the screens are drawn for: 9:16, a view 7.1 world units above and below its centre.
constexpr float kPhoneSize = 7.1f;
constexpr float kPhoneWidth = 1080, kPhoneHeight = 1920;
}  // namespace

float CameraSize::SizeFor(float width, float height) {
  if (width <= 0) return kPhoneSize;
  int r = int(std::lround(height / width * 100.0f));  // the ratio rounded to 2 decimals, in hundredths
  switch (r) {
    case 160: return 6.4f;
    case 178: return kPhoneSize;
    case 150: return 6.0f;
    case 133: return 5.34f;
    case 167: return 6.68f;
    case 125: return 5.0f;
    default: return round2((r / 100.0f) / 1.78f) * 7.12f;
  }
}

// On a screen wider than the phone the table fits the width and shows less than the phone's
// height: the launcher and the pots would sit under the banner, the board's top under the top bar.
float CameraSize::PlayFieldSizeFor(float width, float height) { return std::max(kPhoneSize, SizeFor(width, height)); }

engine::Rect CameraSize::PlayPixels(engine::Vec2 screen) {
  const float phoneWidth = screen.y * kPhoneWidth / kPhoneHeight;
  if (screen.x <= phoneWidth) return {0, 0, screen.x, screen.y};
  return {(screen.x - phoneWidth) * 0.5f, 0, phoneWidth, screen.y};
}

void CameraSize::readFields(engine::FieldReader& r) { r.read("playField", playField); }

void CameraSize::awake() { Apply(); }

// The window can be resized on a desktop; the size follows it with the same rule.
void CameraSize::update() {
  if (engine().input().screenSize() != applied_) Apply();
}

void CameraSize::Apply() {
  engine::Vec2 screen = engine().input().screenSize();
  applied_ = screen;
  if (auto* cam = gameObject()->getComponent<engine::Camera>()) cam->orthographicSize = playField ? PlayFieldSizeFor(screen.x, screen.y) : SizeFor(screen.x, screen.y);
}
