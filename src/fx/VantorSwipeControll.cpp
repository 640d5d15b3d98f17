/*
 * Follows a press from the point where it went down and measures the straight distance from there
 * each frame, until Classify names a direction and the matching event is raised. tracking_ holds
 * the state: set by the press, cleared by the release or by the swipe itself.
 */
#include "fx/VantorSwipeControll.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/scene/FieldReader.h"
#include "fx/VantorEvents.h"

VantorSwipeControll::Swipe VantorSwipeControll::Classify(engine::Vec2 delta, float screenWidth, float sensitivity) {
  // On a screen 1080 wide with sensitivity 15 the pointer must travel more than 72. The first test
  // also keeps the division from a zero sensitivity.
  if (sensitivity <= 0 || delta.length() <= screenWidth / sensitivity) return Swipe::None;
  float ax = std::fabs(delta.x), ay = std::fabs(delta.y);
  if (ay > ax) return delta.y > 0 ? Swipe::Up : Swipe::Down;
  if (ay < ax) return delta.x > 0 ? Swipe::Right : Swipe::Left;
  // An exact diagonal does not use up the press: update keeps tracking, and further movement can
  // still decide it.
  return Swipe::None;
}

void VantorSwipeControll::readFields(engine::FieldReader& r) {
  r.read("tSensitivity", tSensitivity);
  if (tSensitivity <= 0) {
    r.error("tSensitivity", "the sensitivity divides the screen width: it must be positive");
    tSensitivity = 15;
  }
}

void VantorSwipeControll::update() {
  engine::Input& in = engine().input();
  if (in.pointerDown()) {
    from_ = in.pointerPosition();
    tracking_ = true;
  }
  if (!in.pointerHeld()) {
    tracking_ = false;
    return;
  }
  if (!tracking_) return;
  engine::Vec2 at = in.pointerPosition();
  // Screen y grows downwards; a swipe up moves towards smaller y.
  Swipe s = Classify({at.x - from_.x, from_.y - at.y}, in.screenSize().x, tSensitivity);
  if (s == Swipe::None) return;
  tracking_ = false;
  switch (s) {
    case Swipe::Up: VantorEvents::OnSwipeUp.raise(); break;
    case Swipe::Down: VantorEvents::OnSwipeDown.raise(); break;
    case Swipe::Right: VantorEvents::OnSwipeRight.raise(); break;
    case Swipe::Left: VantorEvents::OnSwipeLeft.raise(); break;
    case Swipe::None: break;
  }
}
