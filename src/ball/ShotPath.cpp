/*
 * Runs the shared tracer on the grid's callbacks. CallbackBoard offers no surelyAt or stepsInside,
 * so the shortcut is compiled out and each step looks up its cell.
 */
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

