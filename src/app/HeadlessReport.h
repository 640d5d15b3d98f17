#pragma once
// The JSON summary of a level run without a window: state, moves, score, stars, targets, the board
// rows down to the lowest occupied one, and the board geometry in world units.
#include <string>

#include "engine/core/Engine.h"

struct HeadlessReportInput {
  int level = 0;
  unsigned long long seed = 0;
  float screenWidth = 1080;
  float screenHeight = 1920;
};

// The report of the game screen now running in the engine.
std::string BuildHeadlessReport(engine::Engine& engine, const HeadlessReportInput& input);
