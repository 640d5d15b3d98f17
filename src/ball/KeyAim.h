#pragma once
// Aiming and firing without touch, on "Line" beside the aim line: left/right (or the pad's left stick
// and d-pad) turn the aim, faster the longer they are held; up or space (pad A) fires; tab or down
// (pad X) swaps the launcher balls. The keys hold a finger of their own on the screen at the aim
// angle and lift it to fire, so the aim line, the aim limits and the shot are the pointer's own.
// A real press takes over; the next turn starts from the angle it left.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {
class FieldReader;
}

class KeyAim : public engine::Behaviour {
 public:
  static constexpr int kFinger = 90;  // the finger id of the keys' presses

  float turnSpeed = 30;       // degrees per second when a turn key goes down
  float turnSpeedMax = 120;   // degrees per second once it has been held for turnRampTime
  float turnRampTime = 0.8f;  // seconds
  float aimDistance = 4;      // world units from the launcher to the keys' finger
  float angle = 0;            // the keys' aim, degrees from straight up, positive to the right

  // Reads the speeds, the ramp time and the distance.
  void readFields(engine::FieldReader& r);
  // Turns, fires and swaps from the keys and pads of this frame.
  void update() override;
  // The keys' finger is on the screen.
  bool holding() const { return holding_; }
  // The steepest turn either way: just inside the aim line's smallest angle above the horizontal.
  static float MaxAngle();

 private:
  // The level is in play and a launcher and a camera are there to aim with.
  bool boardReady();
  // The keys' finger position for the current angle (screen pixels); false when it is over the UI.
  bool fingerPoint(engine::Vec2& screen);
  void press();
  void moveFinger();
  void release();

  bool holding_ = false;
  bool releaseNext_ = false;  // a fire without aiming first lifts the finger one frame after it went down
  float heldFor_ = 0;
};
