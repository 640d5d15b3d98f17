#pragma once
// The path of a shot: from the launcher towards the aim point in steps of a tenth of a cell, mirrored
// off the side walls, up to the last free cell before the path is blocked. The aim line traces it with
// a rebound limit of two, the fired ball without one, so both agree on the landing cell.
#include <functional>
#include <vector>

#include "engine/core/Math.h"

// What the tracing asks of the board.
struct ShotGrid {
  float ballradius = 1;   // cell pitch
  float cuowei = 0.866f;  // row pitch
  float baseX = 0;        // world x and y of cell (0, 0)
  float baseY = 0;
  float leftWall = -5;    // wall lines the path mirrors off
  float rightWall = 5;
  int columns = 11;
  int maxRow = 140;
  // The cell under a world point, or (-1, -1).
  std::function<void(float py, float px, int& row, int& col)> cellAt;
  // True when the cell holds a ball.
  std::function<bool(int row, int col)> occupied;
};

struct ShotPathResult {
  int row = -1;                          // the landing cell, (-1, -1) when no free cell was crossed
  int col = -1;
  std::vector<engine::Vec2> rebounds;    // wall contacts in order
  engine::Vec2 stop{};                   // where the tracing stopped
  // True when a landing cell was found.
  bool landed() const { return row >= 0 && col >= 0; }
};

// No rebound limit (the shot itself).
inline constexpr int kNoReboundLimit = -1;

// Traces from start towards target; reboundLimit < 0 means none.
ShotPathResult TraceShotPath(const ShotGrid& grid, engine::Vec2 start, engine::Vec2 target, int reboundLimit);
