#pragma once
// A leaf drifting across the screen: it starts near where it was placed, turns and slides down
// along its angle, and starts again.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace engine {
class FieldReader;
}

class YeZi : public engine::Behaviour {
 public:
  float angle = -30;                // direction of the drift in degrees
  std::vector<std::string> yezis;   // leaf pictures (the last one only when it is the only one)
  float deltay = 2;                 // spread of the start height
  float deltax = 6;                 // half the drift's width
  float deltatime = 3;              // seconds of one drift
  float jiangetime = 3;             // longest pause before a drift
  float orginx = 0, orginy = 0;     // where the leaf was placed

  // Reads the settings.
  void readFields(engine::FieldReader& r);
  // Remembers its place and starts drifting.
  void start() override;
  // Where one drift ends, from the leaf's place.
  engine::Vec3 DriftEnd() const;

 private:
  engine::Routine Drift();
};
