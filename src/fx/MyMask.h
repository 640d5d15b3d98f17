#pragma once
// An interface mask for particles: when created and whenever its rectangle changes it works out
// its world corners (_MinX, _MinY, _MaxX, _MaxY) for the particle system of its child
// "Particle System". The engine's particle emitter has no clip region to take them yet, so the
// corners are kept here (Corners()) for the emitter to read once it can.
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
