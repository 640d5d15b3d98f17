/*
 * Polls the pointer on each update and starts a scale tween when a press begins on the element and
 * another when it ends. The pressed flag makes each of these happen once per press, and at most
 * one tween started here is alive at a time.
 */
#include "fx/PointerListener.h"

#include "engine/core/Engine.h"
#include "engine/scene/FieldReader.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRaycast.h"

void PointerListener::readFields(engine::FieldReader& r) { r.read("scale", scale); }

void PointerListener::awake() {
  base_ = gameObject()->localScale();
  if (auto* b = gameObject()->getComponent<engine::Button>()) b->pressedScale = 1;
}

bool PointerListener::HitsMe() const {
  engine::Input& in = engine().input();
  auto hits = engine::UiRaycast::raycastAll(engine(), in.pointerPosition(), in.screenSize());
  // Only the first hit counts. It may be a descendant, such as a label on a button; anything else
  // in front blocks the press.
  return !hits.empty() && (hits.front() == gameObject() || hits.front()->isChildOf(gameObject()));
}

void PointerListener::update() {
  engine::Input& in = engine().input();
  if (!pressed_ && in.pointerDown() && HitsMe()) {
    pressed_ = true;
    ScaleTo(scale);
  } else if (pressed_ && (in.pointerUp() || !in.pointerHeld())) {
    pressed_ = false;
    ScaleTo(1);
  }
}

// Hidden while pressed: it comes back at its own size.
void PointerListener::onDisable() {
  // Killed before the scale is restored, since a running tween would write over it.
  if (tween_) engine().tweens().kill(tween_);
  tween_ = 0;
  if (pressed_) gameObject()->setLocalScale(base_);
  pressed_ = false;
}

void PointerListener::ScaleTo(float factor) {
  engine::TweenManager& tw = engine().tweens();
  if (tween_) tw.kill(tween_);
  // Computed from the remembered scale, not the current one, so quick repeated presses do not add
  // up: a base of 2 goes to 2.2 at factor 1.1 and back to 2.
  tween_ = tw.scale(gameObject(), {base_.x * factor, base_.y * factor, base_.z}, kSeconds)
               .setEase(engine::Ease::InOutExpo)
               .number();
}
