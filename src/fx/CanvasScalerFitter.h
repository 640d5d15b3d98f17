#pragma once
// Chooses how the canvas scaler on its object follows the screen: tall, narrow screens (width at
// most half the height) match mostly the width (0.25), others the height (1).
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

class CanvasScalerFitter : public engine::Behaviour {
 public:
  // The match value for a screen of that many pixels.
  static float MatchFor(float width, float height);

  void awake() override;
  void update() override;

 private:
  void Apply();
  engine::Vec2 applied_{};
};
