#pragma once
// The path of a shot: from the launcher towards the aim point in steps of a tenth of a cell, mirrored
// off the side walls, up to the last free cell before the path is blocked. The aim line traces it with
// a rebound limit of two, the fired ball without one, so both agree on the landing cell.
#include <algorithm>
#include <cmath>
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

// The cell under a world point from the grid's geometry alone, or (-1, -1): of the point's row band and
// the rows above and below, the first cell (in column order) whose square of one cell pitch holds it.
inline void ShotGridCellAt(const ShotGrid& g, float py, float px, int& row, int& col) {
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

// The grid's geometry for telling cheaply, away from the borders of cells and row bands, which cell
// ShotGridCellAt finds under a point (a tracing skips the lookups of those steps).
struct ShotGridSureCells {
  float baseX = 0, baseY = 0, half = 0.5f, rowPitch = 1;
  float perRow = 1;   // 1 / row pitch
  float perCell = 1;  // 1 / cell pitch
  int columns = 11, maxRow = 140;

  ShotGridSureCells() = default;
  explicit ShotGridSureCells(const ShotGrid& g)
      : baseX(g.baseX), baseY(g.baseY), half(g.ballradius * 0.5f), rowPitch(g.cuowei), perRow(1 / g.cuowei),
        perCell(1 / g.ballradius), columns(g.columns), maxRow(g.maxRow) {}

  // True when ShotGridCellAt surely finds (row, col) under the point: the point lies well inside the
  // row band of that row (so the lookup tries it first) and well inside that cell (so no other
  // column of the row holds it). Rounding can move the point across no border it is this far from.
  // False says nothing.
  bool surelyAt(float py, float px, int& row, int& col) const {
    float t = (baseY + half - py) * perRow;
    if (!(t >= 0 && t < static_cast<float>(maxRow))) return false;
    int k = static_cast<int>(t);
    float dy = py - (baseY - static_cast<float>(k) * rowPitch);
    const float margin = half * 0.004f;
    if (!(dy <= half - margin && dy >= half - rowPitch + margin)) return false;
    int last = (k % 2 == 0) ? columns - 1 : columns - 2;
    float u = (px - baseX - ((k % 2 == 1) ? half : 0)) * perCell;
    if (!(u > -0.49f)) return false;
    int c = static_cast<int>(u + 0.5f);  // the nearest column
    if (c > last || !(std::abs(u - static_cast<float>(c)) <= 0.49f)) return false;
    row = k;
    col = c;
    return true;
  }

  // How many more steps of (dx, dy) from (x, y) surely stay inside the cell surelyAt named there and
  // between the walls, so that surelyAt would name that cell again for each: they are counted with
  // twice its margins across rows and a hundredth of a cell inside its sides, far beyond the rounding
  // of the steps' sums.
  int stepsInside(double x, double y, double dx, double dy, int row, int col, float leftWall, float rightWall) const {
    const double margin = 2 * static_cast<double>(half * 0.004f);
    double cy = static_cast<double>(baseY - static_cast<float>(row) * rowPitch);
    double loY = cy + half - rowPitch + margin, hiY = cy + half - margin;
    double cx = static_cast<double>(baseX) + ((row % 2 == 1) ? half : 0) + 2.0 * half * col;
    double loX = std::max(cx - 0.48 * 2 * half, static_cast<double>(leftWall) + 1e-4);
    double hiX = std::min(cx + 0.48 * 2 * half, static_cast<double>(rightWall) - 1e-4);
    double n = 1e9;
    auto limit = [&n](double pos, double step, double lo, double hi) {
      if (step > 0) n = std::min(n, (hi - pos) / step);
      else if (step < 0) n = std::min(n, (lo - pos) / step);
      if (pos < lo || pos > hi) n = 0;
    };
    limit(x, dx, loX, hiX);
    limit(y, dy, loY, hiY);
    return n >= 1 ? static_cast<int>(std::min(n, 1e6)) : 0;
  }
};

// Traces as TraceShotPath does, asking board.cellAt(py, px, row, col) and board.occupied(row, col)
// instead of the grid's callbacks. A board that also answers board.surelyAt(py, px, row, col) (true
// only where cellAt would find that cell) and board.stepsInside(...) (as ShotGridSureCells does) has
// the lookups of those steps skipped, and the steps that stay in such a cell only summed.
template <class Board>
ShotPathResult TraceShotPathOn(const ShotGrid& g, const Board& board, engine::Vec2 start, engine::Vec2 target,
                               int reboundLimit);

namespace shotpath_detail {
// A path that never meets a ball or the top gives up after this many steps (far beyond any board).
inline constexpr int kMaxSteps = 200000;

// True beside the end cell of a short row, where the path is under no cell.
template <class Board>
bool inEdgeGap(const ShotGrid& g, const Board& board, float x, float y) {
  int m = static_cast<int>((g.baseY + g.ballradius * 0.5f - y) / g.cuowei);
  if (m < 0 || m % 2 == 0 || m >= g.maxRow) return false;
  if (x <= g.baseX && !board.occupied(m, 0)) return true;
  if (x >= g.baseX + 10 * g.ballradius && !board.occupied(m, g.columns - 2)) return true;
  return false;
}
}  // namespace shotpath_detail

template <class Board>
ShotPathResult TraceShotPathOn(const ShotGrid& g, const Board& board, engine::Vec2 start, engine::Vec2 target,
                               int reboundLimit) {
  ShotPathResult out;
  double theta = std::atan2(static_cast<double>(target.y) - start.y, static_cast<double>(target.x) - start.x);
  const double s = g.ballradius / 10.0;
  double x = start.x, y = start.y;
  double nx = x, ny = y;
  // The direction changes only at a wall, so its cosine and sine are taken once per leg.
  double cosT = std::cos(theta), sinT = std::sin(theta);
  constexpr bool skips = requires(int& r) {
    board.surelyAt(0.0f, 0.0f, r, r);
    board.stepsInside(0.0, 0.0, 0.0, 0.0, 0, 0, 0.0f, 0.0f);
  };
  for (int step = 0; step < shotpath_detail::kMaxSteps; ++step) {
    if constexpr (skips) {
      // Straight through the steps between the walls whose free cell surelyAt names, computed as
      // below; any other step goes on below. Past the rebound limit the next free step ends the path.
      if (reboundLimit < 0 || static_cast<int>(out.rebounds.size()) < reboundLimit) {
        const float leftWall = g.leftWall, rightWall = g.rightWall;
        for (; step < shotpath_detail::kMaxSteps; ++step) {
          double tx = x + cosT * s;
          double ty = y + sinT * s;
          if (tx > rightWall || tx < leftWall) break;
          int row = -1, col = -1;
          if (!board.surelyAt(static_cast<float>(ty), static_cast<float>(tx), row, col) || board.occupied(row, col))
            break;
          nx = x = tx;
          ny = y = ty;
          out.row = row;
          out.col = col;
          // The steps that stay in this cell: only their sums.
          for (int n = board.stepsInside(x, y, cosT * s, sinT * s, row, col, leftWall, rightWall);
               n > 0 && step + 1 < shotpath_detail::kMaxSteps; --n) {
            ++step;
            nx = x = x + cosT * s;
            ny = y = y + sinT * s;
          }
        }
        if (step >= shotpath_detail::kMaxSteps) break;
      }
    }
    nx = x + cosT * s;
    double dy = sinT * s;
    double absCos = std::abs(cosT) * s;
    if (nx > g.rightWall) {
      out.rebounds.push_back({g.rightWall, static_cast<float>(y + dy * (g.rightWall - x) / absCos)});
      theta = M_PI - theta;
      cosT = std::cos(theta);
      sinT = std::sin(theta);
      nx = nx - 2 * (nx - g.rightWall);
    } else if (nx < g.leftWall) {
      out.rebounds.push_back({g.leftWall, static_cast<float>(y + dy * (x - g.leftWall) / absCos)});
      theta = M_PI - theta;
      cosT = std::cos(theta);
      sinT = std::sin(theta);
      nx = nx + 2 * (g.leftWall - nx);
    }
    ny = y + dy;
    y = ny;
    int row = -1, col = -1;
    board.cellAt(static_cast<float>(ny), static_cast<float>(nx), row, col);
    bool gap = col < 0 && shotpath_detail::inEdgeGap(g, board, static_cast<float>(nx), static_cast<float>(ny));
    bool blocked = row < 0 || col < 0 || (row % 2 == 1 && col + 1 >= g.columns) ||
                   (row % 2 == 0 && col >= g.columns) || board.occupied(row, col);
    if (blocked) {
      if (!gap) break;
      // Beside the end cell of a short row the path is under no cell and goes on; the last free
      // cell it crossed stays its landing cell.
      x = nx;
      continue;
    }
    if (reboundLimit >= 0 && static_cast<int>(out.rebounds.size()) >= reboundLimit) break;
    out.row = row;
    out.col = col;
    x = nx;
  }
  out.stop = {static_cast<float>(nx), static_cast<float>(ny)};
  return out;
}
