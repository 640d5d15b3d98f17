/*
 * Turns the object with one looping tween, whose number is kept in tween_ (0 after a stop).
 * Disabling ends the tween but leaves rotating set, so enabling resumes the turn unless StopRotate
 * cleared it.
 */
#include "board/RotateBubble.h"

#include "engine/core/Engine.h"

namespace {
constexpr float kDegreesPerSecond = 360;
}

void RotateBubble::spin() {
  engine::GameObject* o = gameObject();
  // Killing the previous tween first keeps repeated calls from leaving two turns running on one
  // object.
  engine().tweens().kill(tween_);
  o->setLocalRotation(0);
  tween_ = engine().tweens().rotate(o, -kDegreesPerSecond, 1.0f).setLoops(-1).number();
}

void RotateBubble::onEnable() {
  if (rotating) spin();
}

void RotateBubble::onDisable() {
  engine().tweens().kill(tween_);
  tween_ = 0;
  gameObject()->setLocalRotation(0);
}

void RotateBubble::StopRotate() {
  rotating = false;
  engine().tweens().setPaused(gameObject(), true);
  engine().tweens().kill(tween_);
  tween_ = 0;
  gameObject()->setLocalRotation(0);
}

void RotateBubble::StartRotate() {
  if (rotating) return;
  // Undoes the pause that StopRotate put on the whole object's tweens, not just on the turn.
  engine().tweens().setPaused(gameObject(), false);
  spin();
  rotating = true;
}
