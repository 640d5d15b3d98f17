#include "ball/obstacles/LockLevelRounded.h"

#include <cmath>

#include "engine/core/Engine.h"

void LockLevelRounded::start() {
  Instance = this;
  staticPos = gameObject()->position();
  newRot = 0;
}

void LockLevelRounded::update() {
  engine::GameObject* o = gameObject();
  o->setRotation(EaseRotation(o->rotation(), newRot, engine().time().deltaTime));
}

void LockLevelRounded::onDestroy() {
  if (Instance == this) Instance = nullptr;
}

float LockLevelRounded::EaseRotation(float current, float target, float t) {
  constexpr double kPi = 3.14159265358979323846;
  // Two turns about z are the same when the dot product of their quaternions, cos(half the
  // difference), is above 0.999999.
  double diff = std::remainder(static_cast<double>(target) - current, 360.0);
  if (std::abs(std::cos(diff * kPi / 360.0)) > 0.999999) return current;
  if (t > 1) t = 1;
  if (t < 0) t = 0;
  return static_cast<float>(current + diff * t);
}
