#pragma once
// Fades a whole interface subtree (alpha multiplies every element below) and can switch off its
// raycasts and interaction.
#include "engine/core/Component.h"

namespace engine {

class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;

  float* alphaChannel() override { return &alpha; }
};

}  // namespace engine
