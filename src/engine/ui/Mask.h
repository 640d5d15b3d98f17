#pragma once
// Clips the drawing and raycasts of its children to its own rectangle.
#include "engine/core/Component.h"

namespace engine {

class Mask : public Component {
 public:
  bool showMaskGraphic = true;  // draw the mask object's own image
};

}  // namespace engine
