/*
 * Computes screen pixels per canvas unit, falling back to 1 for sizes that would break the
 * division or the logarithm.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace engine {

float CanvasScaler::scaleFactor(Vec2 screen) const {
  if (mode == Mode::ConstantPixelSize) return constantScale > 0 ? constantScale : 1;
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
  float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  float lw = std::log2(screen.x / referenceResolution.x);
  float lh = std::log2(screen.y / referenceResolution.y);
  // Width ratio 2 and height ratio 0.5 at match 0.5 give 2^0 = 1.
  return std::exp2(lw + (lh - lw) * m);
}

}  // namespace engine
