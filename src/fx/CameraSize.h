#pragma once
// Fits the camera on its object to the screen's shape: the orthographic size comes from the
// screen's height/width ratio, by the game's table of phone shapes.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

class CameraSize : public engine::Behaviour {
 public:
  // Orthographic size for a screen of that many pixels.
  static float SizeFor(float width, float height);

  void awake() override;
  void update() override;

 private:
  void Apply();
  engine::Vec2 applied_{};
};
