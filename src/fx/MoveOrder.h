#pragma once
// Lifts the renderer of its object above the board: sorting layer "UI layer", order 1 (sprites
// and particle systems alike).
#include "engine/core/Behaviour.h"

class MoveOrder : public engine::Behaviour {
 public:
  static constexpr const char* kLayer = "UI layer";
  static constexpr int kOrder = 1;
  // Moves the sprite renderer and particle system of the object to the layer and order.
  void awake() override;
};
