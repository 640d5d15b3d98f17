#pragma once
// Effects that take themselves off the screen after a while (game time).
#include "engine/core/Behaviour.h"

namespace engine {
class FieldReader;
}

// Destroys its object wait_seconds after it starts (a spent particle burst).
class DestroyParticle : public engine::Behaviour {
 public:
  float wait_seconds = 0.65f;
  // Reads wait_seconds.
  void readFields(engine::FieldReader& r);
  // Asks for the removal wait_seconds from now.
  void start() override;
};

// Destroys its object `delay` seconds after it is shown (hidden before that: no removal).
class DestroySelf : public engine::Behaviour {
 public:
  float delay = 0.5f;
  // Reads the delay.
  void readFields(engine::FieldReader& r);
  // Starts the countdown (hiding the object stops it).
  void onEnable() override;

 private:
  engine::Routine Remove();
};

// Hides its object 3 seconds after each time it is shown (a passing notice).
class AutoDestroy : public engine::Behaviour {
 public:
  static constexpr float kShownSeconds = 3;
  // Starts the countdown to hiding.
  void onEnable() override;

 private:
  engine::Routine Hide();
};
