#pragma once
// The shared part of drawn interface elements (images and texts): colour with alpha, and whether
// the element catches pointer raycasts.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Graphic : public Component {
 public:
  Color color = Color::white();
  bool raycastTarget = true;
  bool visible = true;  // the element's own switch ("enabled")

  // Alpha of the colour; fade tweens drive it.
  float* alphaChannel() override { return &color.a; }
};

}  // namespace engine
