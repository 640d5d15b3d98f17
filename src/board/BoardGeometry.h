#pragma once
// The rules of the board's shape: geometry from the screen width, which cells exist, the boss's
// neighbour cells, level targets, and the timing of the board slides.
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "level/ModeGame.h"

struct BoardGeometry {
  float ballradius = 1;
  float scalerate = 1;
  float cuowei = 0.7f;
  float offsetStep = 0.33f;

  // Eleven cells across a screen whose right edge is at world x = W, for a ball sprite b wide.
  static BoardGeometry FromScreen(float W, float spriteWidth);
};

// True for a cell of the grid: row 0..139, column 0..10, and column 10 only on even rows.
bool BoardCellExists(int row, int col);
// The neighbour cells a boss at (row, col) also fills, in creation order.
std::vector<std::pair<int, int>> BossNeighbours(int row, int col);
// True when a cell code counts for the level target of the mode.
bool IsLevelTargetCode(ModeGame mode, int code);
// Seconds of the start slide over a distance in cell widths.
float StartSlideDuration(float cells);

// The start slide's motion: a straight blend by elapsed time; a tap restarts it from where it is
// with 0.5 s to go.
struct StartSlide {
  engine::Vec3 start;
  engine::Vec3 target;
  double startTime = 0;
  float duration = 0.1f;

  // Progress 0..1 at a time.
  float progress(double now) const;
  // Position at a time.
  engine::Vec3 at(double now) const;
  // Continues from the current position with 0.5 s counted from the previous frame's time.
  void speedUp(engine::Vec3 current, double previousFrameTime);
};
