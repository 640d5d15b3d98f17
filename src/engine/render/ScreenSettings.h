#pragma once
// What the game asks of the display: a frame rate cap, a quality level and a preferred resolution.
// The backend reads it; on a desktop window the resolution request is only recorded (the window
// keeps its size and letterboxing), while the frame rate cap is honoured.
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
  // The settings of an engine, created on first use.
  static ScreenSettings& of(Engine& engine) {
    if (auto* s = engine.system<ScreenSettings>()) return *s;
    return *engine.addSystem<ScreenSettings>();
  }
};

}  // namespace engine
