/*
 * Computes the hexagonal board layout and the timing of the start slide from plain values, without
 * touching any scene object. Odd rows sit half a cell to the right and hold one cell fewer, and
 * both the existence test and the neighbour lists depend on that.
 */
#include "board/BoardGeometry.h"

#include <algorithm>

#include "board/BoardTypes.h"

// The screen is 2 * W wide. With W = 5.5 and a sprite 0.5 wide, the scale is 2, a cell is 1 wide,
// odd rows shift by 0.5 and rows lie about 0.866 apart. A width of zero or less counts as 1, which
// avoids dividing by zero.
BoardGeometry BoardGeometry::FromScreen(float W, float spriteWidth) {
  BoardGeometry g;
  float b = spriteWidth > 0 ? spriteWidth : 1;
  g.scalerate = (2 * W / 11) / b;
  g.ballradius = b * g.scalerate;
  g.offsetStep = g.ballradius * 0.5f;
  g.cuowei = g.ballradius * 0.8660254f;
  return g;
}

bool BoardCellExists(int row, int col) {
  if (row < 0 || row >= kMaxRow || col < 0 || col >= kBoardColumns) return false;
  return row % 2 == 0 || col < kBoardColumns - 1;
}

// In the rows above and below, an even row touches col - 1 and col, an odd row col and col + 1. At
// (0, 0) only (0, 1) and (1, 0) survive the filter.
std::vector<std::pair<int, int>> BossNeighbours(int row, int col) {
  std::vector<std::pair<int, int>> candidates;
  if (row % 2 == 0)
    candidates = {{row, col - 1}, {row, col + 1}, {row - 1, col - 1}, {row - 1, col}, {row + 1, col - 1}, {row + 1, col}};
  else
    candidates = {{row, col - 1}, {row, col + 1}, {row - 1, col}, {row - 1, col + 1}, {row + 1, col}, {row + 1, col + 1}};
  std::vector<std::pair<int, int>> out;
  for (auto [r, c] : candidates)
    if (BoardCellExists(r, c)) out.emplace_back(r, c);
  return out;
}

bool IsLevelTargetCode(ModeGame mode, int code) {
  switch (mode) {
    case ModeGame::Animals: return code >= 7 && code <= 13;
    case ModeGame::Food: return code == 13;
    case ModeGame::Boss: return code == 14;
    default: return false;
  }
}

float StartSlideDuration(float cells) {
  if (cells < 3) return 0.1f;
  if (cells < 10) return 0.5f;
  if (cells < 30) return 1.0f;
  return 1.5f;
}

float StartSlide::progress(double now) const {
  // A duration of zero counts as finished, so nothing is divided by it.
  if (duration <= 0) return 1;
  return std::clamp(static_cast<float>((now - startTime) / duration), 0.0f, 1.0f);
}

engine::Vec3 StartSlide::at(double now) const { return engine::Vec3::lerp(start, target, progress(now)); }

void StartSlide::speedUp(engine::Vec3 current, double previousFrameTime) {
  start = current;
  startTime = previousFrameTime;
  duration = 0.5f;
}
