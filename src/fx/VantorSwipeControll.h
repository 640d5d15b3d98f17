#pragma once
// Turns a press and drag into one swipe event of VantorEvents: once the pointer has travelled more
// than screen width / tSensitivity from where it went down, a mostly vertical move (|slope| > 1)
// raises OnSwipeUp or OnSwipeDown, a mostly horizontal one (|slope| < 1) OnSwipeRight or
// OnSwipeLeft; the rest of that press is ignored.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {
class FieldReader;
}

class VantorSwipeControll : public engine::Behaviour {
 public:
  enum class Swipe { None, Up, Down, Right, Left };
  float tSensitivity = 15;

  // The swipe a move from the press point makes (world-style y up), or None below the threshold
  // or on an exact diagonal.
  static Swipe Classify(engine::Vec2 delta, float screenWidth, float sensitivity);

  // Reads tSensitivity (positive).
  void readFields(engine::FieldReader& r);
  // Follows the press and raises at most one swipe per press.
  void update() override;

 private:
  engine::Vec2 from_{};
  bool tracking_ = false;
};
