#include "ball/ShotPath.h"

#include <algorithm>
#include <cmath>

namespace {
// The grid's own callbacks as a board.
struct CallbackBoard {
  const ShotGrid& g;
  void cellAt(float py, float px, int& row, int& col) const { g.cellAt(py, px, row, col); }
  bool occupied(int row, int col) const { return g.occupied(row, col); }
};
}  // namespace

ShotPathResult TraceShotPath(const ShotGrid& g, engine::Vec2 start, engine::Vec2 target, int reboundLimit) {
  return TraceShotPathOn(g, CallbackBoard{g}, start, target, reboundLimit);
}

void ShotGridCellAt(const ShotGrid& g, float py, float px, int& row, int& col) {
  row = -1;
  col = -1;
  const float bx = g.baseX, by = g.baseY;
  int k = static_cast<int>((by + g.ballradius * 0.5f - py) / g.cuowei);
  float half = g.ballradius * 0.5f;
  for (int r : {k, k - 1, k + 1}) {
    if (r < 0 || r >= g.maxRow) continue;
    int last = (r % 2 == 0) ? g.columns - 1 : g.columns - 2;
    float off = (r % 2 == 1) ? g.ballradius * 0.5f : 0;
    // Only the cells around the point's column can hold it; they are tried in column order.
    float t = (px - bx - off) / g.ballradius - 0.5f;
    if (!(t > -2.0f && t < static_cast<float>(last) + 2.0f)) continue;
    // The row's centre line is the same for all its cells.
    float cy = by - r * g.cuowei;
    if (!(std::abs(cy - py) <= half)) continue;
    int from = std::max(0, static_cast<int>(std::floor(t)) - 1);
    int to = std::min(last, static_cast<int>(std::floor(t)) + 2);
    for (int c = from; c <= to; ++c) {
      float cx = bx + c * g.ballradius + off;
      if (std::abs(cx - px) <= half) {
        row = r;
        col = c;
        return;
      }
    }
  }
}
