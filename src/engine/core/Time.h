#pragma once
// The virtual clock. The frame loop advances it by a fixed logical step per frame; nothing in the
// game reads the wall clock. "Real" time is unscaled game time (it ignores the time scale and pauses).
#include <cstdint>

namespace engine {

struct Time {
  double time = 0;               // scaled seconds since start
  double unscaledTime = 0;       // unscaled seconds since start ("real time")
  float deltaTime = 0;           // scaled length of this frame
  float unscaledDeltaTime = 0;   // unscaled length of this frame
  float timeScale = 1;           // 0 pauses scaled time
  int64_t frameCount = 0;        // frames run so far
  float step = 1.0f / 60.0f;     // logical frame length
  float fixedDeltaTime = 0.02f;  // physics step
  double fixedTime = 0;          // scaled time of the last physics step
  float fixedAccumulator = 0;    // scaled time not yet simulated
};

}  // namespace engine
