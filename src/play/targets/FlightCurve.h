#pragma once
// A value over time through a few keys: smooth through the inner keys, flat at the first and the
// last, held before the first and after the last. The flights of freed targets to the target icon
// follow such curves.
#include <initializer_list>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"

class FlightCurve {
 public:
  struct Key {
    float time, value;
  };
  // Keys in increasing time.
  FlightCurve(std::initializer_list<Key> keys) : keys_(keys) {}
  // The value at a time.
  float evaluate(float t) const;

 private:
  float slope(size_t i) const;
  std::vector<Key> keys_;
};

// Where the target icon stands in the world: the centre of an interface element's screen
// rectangle seen through the main camera, or the object's own position for a world object.
engine::Vec3 TargetIconWorldPosition(engine::Engine& e, engine::GameObject* icon);
