#pragma once
// A cloud drifting sideways across the map, coming back in on the other side.
#include "engine/core/Behaviour.h"

namespace engine {
class FieldReader;
}

class CloudScript : public engine::Behaviour {
 public:
  float speed = 30;   // map units per second
  float reach = 700;  // turns back in beyond this distance from the centre line

  // Reads the speed and the reach.
  void readFields(engine::FieldReader& r);
  // Drifts on game time.
  void update() override;
};
