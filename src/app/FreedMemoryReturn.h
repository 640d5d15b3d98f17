#pragma once
// Hands the heap memory freed while a screen was built and brought in (decoded pictures once
// uploaded, parsed scene files, intro animations' copies) back to the system, five seconds of frames
// after the window's start and after each screen change: the C library otherwise keeps it for reuse,
// 1 MB in a level with the software renderer and 5 MB with GL; and the GL driver's compiler code
// (engine::DriverCodePages), idle once the screen is drawn.
#include <cstdint>

#include "engine/core/Engine.h"

class FreedMemoryReturn {
 public:
  // After each frame the window ran.
  void afterFrame(engine::Engine& engine);

 private:
  static constexpr int64_t kSettleFrames = 300;
  int64_t due_ = kSettleFrames;  // the frame to return memory at, or -1 when none is due
};
