#pragma once
// Scales a canvas with the screen: the canvas keeps a reference resolution, and its scale factor
// blends (in log space) between fitting the width (match 0) and fitting the height (match 1).
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class CanvasScaler : public Component {
 public:
  enum class Mode { ConstantPixelSize, ScaleWithScreenSize };
  Mode mode = Mode::ScaleWithScreenSize;
  Vec2 referenceResolution{1080, 1920};  // canvas units at scale 1
  float matchWidthOrHeight = 0;          // 0 width .. 1 height
  float constantScale = 1;               // ConstantPixelSize

  // Screen pixels per canvas unit for a screen size.
  float scaleFactor(Vec2 screen) const;
};

}  // namespace engine
