#pragma once
// An interface mask for particles: when created and whenever its rectangle changes it works out
// its world corners (_MinX, _MinY, _MaxX, _MaxY) and clips the particle emitter of its child
// "Particle System" to them, so its particles show only inside the mask.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

class MyMask : public engine::Behaviour {
 public:
  static constexpr const char* kParticleChild = "Particle System";

  // The world corners worked out last.
  float _MinX = 0, _MinY = 0, _MaxX = 0, _MaxY = 0;
  // The same corners as a world rectangle.
  engine::Rect Corners() const { return {_MinX, _MinY, _MaxX - _MinX, _MaxY - _MinY}; }

  // Works out the corners once the object exists.
  void awake() override;
  // Works them out again when the rectangle moved or changed size.
  void lateUpdate() override;

 private:
  void Pass();
  engine::Rect applied_{};
};
