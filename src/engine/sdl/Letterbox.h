#pragma once
// The portrait 9:16 area inside a window of any size: the largest centred rectangle of that shape.
#include <cmath>

#include "engine/core/Math.h"

namespace engine {

struct Letterbox {
  static constexpr float kAspect = 9.0f / 16.0f;  // width / height

  // The game area in window pixels.
  static Rect fit(Vec2 window, float aspect = kAspect) {
    if (window.x <= 0 || window.y <= 0) return {0, 0, 0, 0};
    float w = window.x, h = window.y;
    if (w / h > aspect) w = std::round(h * aspect);
    else h = std::round(w / aspect);
    return {std::floor((window.x - w) / 2), std::floor((window.y - h) / 2), w, h};
  }
};

}  // namespace engine
