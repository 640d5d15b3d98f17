#pragma once
// What the game asks of the display: a frame rate cap, a quality level and a preferred resolution.
// The backend reads it: the frame rate cap is honoured, and a requested resolution smaller than the
// game area is the size the frame is drawn at (then scaled up); a desktop window keeps its own size.
#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"

namespace engine {

class ScreenSettings : public System {
 public:
  int targetFrameRate = 60;   // frames per second the backend presents at most
  int qualityLevel = 0;
  int requestedWidth = 0;     // 0 = none asked
  int requestedHeight = 0;
  bool fullScreen = false;

  // Records a resolution request.
  void setResolution(int width, int height, bool full) {
    requestedWidth = width;
    requestedHeight = height;
    fullScreen = full;
  }
  // The size a frame of a game area this size is drawn at: the area scaled down, keeping its shape,
  // until it fits inside the requested resolution; the area itself without a request or when it
  // fits already. Whole pixels, at least one.
  Vec2 renderSize(Vec2 screen) const {
    if (requestedWidth <= 0 || requestedHeight <= 0 || !(screen.x > 0) || !(screen.y > 0)) return screen;
    float k = std::min({1.0f, requestedWidth / screen.x, requestedHeight / screen.y});
    if (k >= 1) return screen;
    return {std::max(1.0f, std::round(screen.x * k)), std::max(1.0f, std::round(screen.y * k))};
  }
  // The settings of an engine, created on first use.
  static ScreenSettings& of(Engine& engine) {
    if (auto* s = engine.system<ScreenSettings>()) return *s;
    return *engine.addSystem<ScreenSettings>();
  }
};

}  // namespace engine
