#pragma once
// The dark cloud a boss-mode ball appears under: it turns once and goes.
#include "engine/core/Behaviour.h"

namespace engine {
class FieldReader;
}

class DarkCloud : public engine::Behaviour {
 public:
  float dtime = 0.5f;  // seconds of the turn, and of the cloud's life

  // Reads dtime.
  void readFields(engine::FieldReader& r);
  // Turns the cloud 360 degrees about z in dtime, then destroys it.
  void start() override;

 private:
  engine::Routine live();
};
