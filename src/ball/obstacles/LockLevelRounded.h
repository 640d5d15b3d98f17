#pragma once
// The rotating cluster of mode Rounded, on "-Meshes": it eases its turn back towards newRot.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

class LockLevelRounded : public engine::Behaviour {
 public:
  static inline LockLevelRounded* Instance = nullptr;
  engine::Vec3 staticPos{};   // the cluster's position when it started
  float newRot = 0;           // the rotation (degrees about z) the cluster turns to
  engine::Vec3 dir{};         // kept for the cluster's future pushes; nothing changes them
  engine::Vec3 ballPos{};
  float angle = 0;
  float addForce = 0;

  // Instance, staticPos and no rotation to turn to.
  void start() override;
  // Unless already there, turns part of the way (the frame time) towards newRot.
  void update() override;
  void onDestroy() override;

  // The rotation after one frame of easing from current towards target (degrees, the short way
  // round); current itself once the two are the same to within a millionth.
  static float EaseRotation(float current, float target, float t);
};
