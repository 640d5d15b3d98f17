#include "ball/ShotPath.h"

#include <cmath>

namespace {
// A path that never meets a ball or the top gives up after this many steps (far beyond any board).
constexpr int kMaxSteps = 200000;

bool inEdgeGap(const ShotGrid& g, float x, float y) {
  int m = static_cast<int>((g.baseY + g.ballradius * 0.5f - y) / g.cuowei);
  if (m < 0 || m % 2 == 0 || m >= g.maxRow) return false;
  if (x <= g.baseX && !g.occupied(m, 0)) return true;
  if (x >= g.baseX + 10 * g.ballradius && !g.occupied(m, g.columns - 2)) return true;
  return false;
}
}  // namespace

ShotPathResult TraceShotPath(const ShotGrid& g, engine::Vec2 start, engine::Vec2 target, int reboundLimit) {
  ShotPathResult out;
  double theta = std::atan2(static_cast<double>(target.y) - start.y, static_cast<double>(target.x) - start.x);
  const double s = g.ballradius / 10.0;
  double x = start.x, y = start.y;
  double nx = x, ny = y;
  for (int step = 0; step < kMaxSteps; ++step) {
    nx = x + std::cos(theta) * s;
    double dy = std::sin(theta) * s;
    double absCos = std::abs(std::cos(theta)) * s;
    if (nx > g.rightWall) {
      out.rebounds.push_back({g.rightWall, static_cast<float>(y + dy * (g.rightWall - x) / absCos)});
      theta = M_PI - theta;
      nx = nx - 2 * (nx - g.rightWall);
    } else if (nx < g.leftWall) {
      out.rebounds.push_back({g.leftWall, static_cast<float>(y + dy * (x - g.leftWall) / absCos)});
      theta = M_PI - theta;
      nx = nx + 2 * (g.leftWall - nx);
    }
    ny = y + dy;
    y = ny;
    int row = -1, col = -1;
    g.cellAt(static_cast<float>(ny), static_cast<float>(nx), row, col);
    bool gap = col < 0 && inEdgeGap(g, static_cast<float>(nx), static_cast<float>(ny));
    bool blocked = row < 0 || col < 0 || (row % 2 == 1 && col + 1 >= g.columns) ||
                   (row % 2 == 0 && col >= g.columns) || g.occupied(row, col);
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
