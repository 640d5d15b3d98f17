#pragma once
// Walks an object along the map path: from one waypoint to another through every waypoint between,
// at a steady speed on game time, then calls the finished action.
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {
class FieldReader;
}

class WaypointsMover : public engine::Behaviour {
 public:
  std::vector<engine::Vec2> Path;  // waypoints in map units (one per level)
  float Speed = 600;               // map units per second

  // Reads the speed.
  void readFields(engine::FieldReader& r);
  // Starts a walk from waypoint `from` to `to` (ignored while one runs).
  void Move(int from, int to, std::function<void()> finished);
  // True while walking.
  bool IsRunning() const { return _isRunning; }
  // Steps along the path.
  void update() override;
  // Puts the object on a waypoint at once.
  void Place(int index);

 private:
  int _nextInd = 0, _finishInd = 0;
  bool _isRunning = false;
  std::function<void()> _finishedAction;
};
