#pragma once
// Saves the engine's current frame as a picture; the app wires in the offscreen SDL renderer.
#include <string>

#include "engine/core/Engine.h"

namespace engine {

class FrameCapture {
 public:
  virtual ~FrameCapture() = default;
  // Draws the current frame at the screen size and writes a PNG; false (logged) on failure.
  virtual bool capture(Engine& engine, Vec2 screen, const std::string& pngPath) = 0;
};

}  // namespace engine
