#include "fx/MyMask.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

void MyMask::awake() { Pass(); }

// The rectangle moves with layout, scrolling and window size: follow it after each frame's layout.
void MyMask::lateUpdate() {
  auto* rect = gameObject()->getComponent<engine::RectTransform>();
  if (rect && !(rect->screenRect() == applied_)) Pass();
}

void MyMask::Pass() {
  auto* rect = gameObject()->getComponent<engine::RectTransform>();
  auto* cam = engine::Camera::main(engine());
  if (!rect || !cam) return;
  applied_ = rect->screenRect();
  engine::Vec2 screen = engine().input().screenSize();
  engine::Vec2 a = cam->screenToWorld({applied_.x, applied_.y}, screen);
  engine::Vec2 b = cam->screenToWorld({applied_.x + applied_.w, applied_.y + applied_.h}, screen);
  _MinX = std::min(a.x, b.x);
  _MaxX = std::max(a.x, b.x);
  _MinY = std::min(a.y, b.y);
  _MaxY = std::max(a.y, b.y);
}
