#pragma once
// The splash: after 2 seconds, or at once on a press, the loading screen.
#include "engine/core/Behaviour.h"

namespace engine {
class FieldReader;
}

class SpalshScreen : public engine::Behaviour {
 public:
  float seconds = 2;  // how long the splash stands

  // Reads the time.
  void readFields(engine::FieldReader& r);
  // Counts down on game time; a press ends it.
  void update() override;

 private:
  float shown_ = 0;
  bool done_ = false;
};
