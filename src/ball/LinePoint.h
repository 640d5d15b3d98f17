#pragma once
// One aim dot: where it sits, the next dot of its segment, and its highlight for the strong aim line.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

class LinePoint : public engine::Behaviour {
 public:
  engine::Vec2 startPoint{};   // the dot's own position
  engine::Vec2 nextPoint{};    // the next dot of its segment
  int nextWayPoint = 0;
  float timeToLerp = 5;
  float timeLerped = 0;
  float speed = 0;
  engine::GameObject* lightbg = nullptr;   // the highlight child

  // Moves the dot to the launch point; the next waypoint is the first rebound.
  void awake() override;
};
