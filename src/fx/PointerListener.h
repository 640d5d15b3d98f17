#pragma once
// Press feedback for an interface element: while a press that began on it is held, the element
// grows to `scale` in 0.1 seconds (in-out exponential) and goes back to its own size on release.
// On a button it takes the place of the button's own pressed scale.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {
class FieldReader;
}

class PointerListener : public engine::Behaviour {
 public:
  static constexpr float kSeconds = 0.1f;
  float scale = 1.1f;

  // Reads the pressed scale.
  void readFields(engine::FieldReader& r);
  // Remembers the element's own scale; a button on it stops scaling itself.
  void awake() override;
  // Follows presses that begin on the element and their release.
  void update() override;
  // A hidden element comes back at its own size.
  void onDisable() override;

  // True between a press on the element and its release.
  bool pressed() const { return pressed_; }

 private:
  void ScaleTo(float factor);
  bool HitsMe() const;
  bool pressed_ = false;
  engine::Vec3 base_{1, 1, 1};
  int tween_ = 0;
};
