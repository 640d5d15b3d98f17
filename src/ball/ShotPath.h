#pragma once
// The path of a shot: from the launcher towards the aim point in steps of a tenth of a cell, mirrored
// off the side walls, up to the last free cell before the path is blocked. The aim line traces it with
// a rebound limit of two, the fired ball without one, so both agree on the landing cell.
#include <algorithm>
#include <cmath>
#include <cstdint>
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

// The rows of a board with no ball in them or beside them, for telling cheaply the steps of a path
// that surely cross a free cell (a tracing skips their cell lookups).
struct ShotGridFreeRows {
  std::vector<uint8_t> band;  // by row: 1 when the row and the rows beside it hold no ball
  // The grid's geometry, kept here so that the test reads nothing else.
  float baseX = 0, baseY = 0, half = 0.5f, rowPitch = 1;
  float perRow = 1;           // 1 / row pitch
  float perCell = 1;          // 1 / cell pitch
  int columns = 11;

  ShotGridFreeRows() = default;
  // From which rows hold a ball (by row, 0 .. maxRow - 1).
  ShotGridFreeRows(const ShotGrid& g, const std::vector<uint8_t>& rowHasBall)
      : band(rowHasBall.size(), 0), baseX(g.baseX), baseY(g.baseY), half(g.ballradius * 0.5f),
        rowPitch(g.cuowei), perRow(1 / g.cuowei), perCell(1 / g.ballradius), columns(g.columns) {
    for (size_t r = 0; r < rowHasBall.size(); ++r)
      band[r] = !rowHasBall[r] && (r == 0 || !rowHasBall[r - 1]) && (r + 1 == rowHasBall.size() || !rowHasBall[r + 1]);
  }

  // True when ShotGridCellAt surely finds a free cell under the point: the point lies well inside a
  // cell of a row k (away from every border rounding could move it across), and rows k - 1 .. k + 1
  // hold no ball. Whichever row the lookup tries first is one of those (the row two away is farther
  // than half a cell), so the cell it finds is free. False says nothing.
  bool surelyFree(float py, float px) const {
    int k = static_cast<int>((baseY + half - py) * perRow);
    if (k < 0 || k >= static_cast<int>(band.size()) || !band[static_cast<size_t>(k)]) return false;
    float dy = py - (baseY - static_cast<float>(k) * rowPitch);
    if (!(std::abs(dy) <= half * 0.996f)) return false;
    int last = (k % 2 == 0) ? columns - 1 : columns - 2;
    float u = (px - baseX - ((k % 2 == 1) ? half : 0)) * perCell;
    if (!(u > -0.49f)) return false;
    int c = static_cast<int>(u + 0.5f);  // the nearest column
    return c <= last && std::abs(u - static_cast<float>(c)) <= 0.49f;
  }
};

// Traces as TraceShotPath does, asking board.cellAt(py, px, row, col) and board.occupied(row, col)
// instead of the grid's callbacks. A board that also answers board.surelyFree(py, px) (true only
// where cellAt would find a free cell) has the lookups of those steps skipped: the landing cell is
// looked up once, for the last of them, when the path leaves them or ends.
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
  // The last step whose cell surelyFree vouched for and that has not been looked up yet.
  bool pendingFree = false;
  float freeX = 0, freeY = 0;
  constexpr bool skips = requires { board.surelyFree(0.0f, 0.0f); };
  for (int step = 0; step < shotpath_detail::kMaxSteps; ++step) {
    if constexpr (skips) {
      // Straight through the surely free steps between the walls, computed as below; a step that
      // is not surely free goes on below. Past the rebound limit the next free step ends the path.
      if (reboundLimit < 0 || static_cast<int>(out.rebounds.size()) < reboundLimit) {
        const float leftWall = g.leftWall, rightWall = g.rightWall;
        for (; step < shotpath_detail::kMaxSteps; ++step) {
          double tx = x + cosT * s;
          double ty = y + sinT * s;
          if (tx > rightWall || tx < leftWall) break;
          float fx = static_cast<float>(tx), fy = static_cast<float>(ty);
          if (!board.surelyFree(fy, fx)) break;
          nx = x = tx;
          ny = y = ty;
          freeX = fx;
          freeY = fy;
          pendingFree = true;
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
    if constexpr (skips) {
      if (board.surelyFree(static_cast<float>(ny), static_cast<float>(nx))) {
        if (reboundLimit >= 0 && static_cast<int>(out.rebounds.size()) >= reboundLimit) break;
        freeX = static_cast<float>(nx);
        freeY = static_cast<float>(ny);
        pendingFree = true;
        x = nx;
        continue;
      }
    }
    int row = -1, col = -1;
    board.cellAt(static_cast<float>(ny), static_cast<float>(nx), row, col);
    bool gap = col < 0 && shotpath_detail::inEdgeGap(g, board, static_cast<float>(nx), static_cast<float>(ny));
    bool blocked = row < 0 || col < 0 || (row % 2 == 1 && col + 1 >= g.columns) ||
                   (row % 2 == 0 && col >= g.columns) || board.occupied(row, col);
    if (blocked) {
      if (pendingFree) {
        board.cellAt(freeY, freeX, out.row, out.col);
        pendingFree = false;
      }
      if (!gap) break;
      // Beside the end cell of a short row the path is under no cell and goes on; the last free
      // cell it crossed stays its landing cell.
      x = nx;
      continue;
    }
    if (reboundLimit >= 0 && static_cast<int>(out.rebounds.size()) >= reboundLimit) break;
    out.row = row;
    out.col = col;
    pendingFree = false;
    x = nx;
  }
  if (pendingFree) board.cellAt(freeY, freeX, out.row, out.col);
  out.stop = {static_cast<float>(nx), static_cast<float>(ny)};
  return out;
}
