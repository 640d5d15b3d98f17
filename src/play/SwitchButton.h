#pragma once
// The tap targets beside the launcher ("Change", "Change2") that swap the launcher balls, and the
// turning, blinking swap marker ("Switch").
#include "engine/core/Behaviour.h"

namespace engine {
class FieldReader;
}

class SwitchButton : public engine::Behaviour {
 public:
  int spinSpeed = 90;        // degrees per second of the "Switch" marker
  float passedtime = 0;
  bool firsttime = true;
  float tapRadius = 0.6f;    // world units around the object that take a press

  // Reads the spin speed and the tap radius.
  void readFields(engine::FieldReader& r);
  // The picture starts fully see-through.
  void awake() override;
  // Turning, the blink of the marker, and presses.
  void update() override;
  // A press on the target: asks the controller for an animated swap when the level allows it.
  void OnPress();
  // True when the level lets the player swap now.
  static bool SwapAllowed(engine::Engine& e);

 private:
  float alpha() const;
  void setAlpha(float a);
  bool fading_ = false;
  float fadeT_ = 0, fadeFrom_ = 0, fadeTo_ = 0;
};
