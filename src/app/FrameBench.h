#pragma once
// --bench-frames: the frame cost (logic + draw list + drawing + presenting, waited to completion)
// of the busy bench screen, per renderer and screen size, as median and 99th percentile.
#include <string>
#include <vector>

#include "app/AppOptions.h"

struct FrameBenchResult {
  std::string renderer;  // "opengl", "software", "software-offscreen"
  int width = 0, height = 0;
  double medianMs = 0, p99Ms = 0;
  int frames = 0;
  std::string note;      // why it could not run, when it could not
};

// Measures every renderer at 540x960 and 1080x1920.
std::vector<FrameBenchResult> measureFrames(const AppOptions& options, int frames);
// Prints the table; returns the exit code.
int runFrameBench(const AppOptions& options);
