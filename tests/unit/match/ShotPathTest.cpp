#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "ball/ShotPath.h"

namespace {

// A board of unit cells: cell (0, 0) at (-5, 10), rows 0.866 apart, walls at the outer cell centres.
struct FakeBoard {
  std::set<std::pair<int, int>> balls;
  ShotGrid grid() {
    ShotGrid g;
    g.ballradius = 1;
    g.cuowei = 0.8660254f;
    g.baseX = -5;
    g.baseY = 10;
    g.leftWall = -5;
    g.rightWall = 5;
    g.cellAt = [g](float py, float px, int& y, int& x) {
      y = x = -1;
      int k = static_cast<int>((g.baseY + 0.5f - py) / g.cuowei);
      for (int r : {k, k - 1, k + 1}) {
        if (r < 0 || r >= 140) continue;
        for (int c = 0; c <= (r % 2 == 0 ? 10 : 9); ++c) {
          float cx = g.baseX + c + (r % 2 ? 0.5f : 0), cy = g.baseY - r * g.cuowei;
          if (std::abs(cx - px) <= 0.5f && std::abs(cy - py) <= 0.5f) {
            y = r;
            x = c;
            return;
          }
        }
      }
    };
    g.occupied = [this](int r, int c) { return balls.count({r, c}) > 0; };
    return g;
  }
};

}  // namespace

TEST(ShotPath, StraightUpAnEmptyColumnLandsInTheTopRow) {
  FakeBoard b;
  ShotPathResult p = TraceShotPath(b.grid(), {0, -5}, {0, 5}, kNoReboundLimit);
  EXPECT_EQ(p.row, 0);
  EXPECT_EQ(p.col, 5);
  EXPECT_TRUE(p.rebounds.empty());
}

TEST(ShotPath, StopsUnderTheFirstBallItMeets) {
  FakeBoard b;
  b.balls = {{4, 5}};
  ShotPathResult p = TraceShotPath(b.grid(), {0, -5}, {0, 5}, kNoReboundLimit);
  EXPECT_EQ(p.row, 5);
  EXPECT_TRUE(p.col == 4 || p.col == 5);
}

TEST(ShotPath, ReboundPointsLieOnTheWallsAndTheAngleMirrors) {
  FakeBoard b;
  // 30 degrees right of straight up from the middle: first contact with the right wall.
  double a = 30 * M_PI / 180;
  ShotPathResult p = TraceShotPath(b.grid(), {0, -5}, {float(std::sin(a) * 10), float(-5 + std::cos(a) * 10)},
                                   kNoReboundLimit);
  ASSERT_GE(p.rebounds.size(), 1u);
  EXPECT_FLOAT_EQ(p.rebounds[0].x, 5);
  EXPECT_NEAR(p.rebounds[0].y, -5 + 5 / std::tan(a), 0.15);
  if (p.rebounds.size() > 1) {
    EXPECT_FLOAT_EQ(p.rebounds[1].x, -5);
    EXPECT_NEAR(p.rebounds[1].y - p.rebounds[0].y, 10 / std::tan(a), 0.2);
  }
  EXPECT_TRUE(p.landed());
}

TEST(ShotPath, TheRequestedReboundLimitStopsAtTheFirstFreeCellAfterIt) {
  FakeBoard b;
  double a = 60 * M_PI / 180;  // flat enough to reach both walls long before the top
  ShotGrid g = b.grid();
  ShotPathResult free = TraceShotPath(g, {0, -5}, {float(std::sin(a)), float(-5 + std::cos(a))}, kNoReboundLimit);
  ShotPathResult aim = TraceShotPath(g, {0, -5}, {float(std::sin(a)), float(-5 + std::cos(a))}, 2);
  ASSERT_GE(free.rebounds.size(), 3u);
  ASSERT_EQ(aim.rebounds.size(), 2u);
  EXPECT_EQ(aim.rebounds[0], free.rebounds[0]);
  EXPECT_EQ(aim.rebounds[1], free.rebounds[1]);
  EXPECT_NEAR(aim.stop.x, -5, 0.11);  // just past the second wall contact
}

TEST(ShotPath, AFirstStepIntoABallOrOutsideTheGridLandsNowhere) {
  FakeBoard b;
  // From below the grid's last row nothing is under the first step.
  ShotPathResult p = TraceShotPath(b.grid(), {0, -200}, {0, 0}, kNoReboundLimit);
  EXPECT_FALSE(p.landed());
}

TEST(ShotPath, APathBesideTheEndOfAShortRowKeepsItsLastFreeCell) {
  FakeBoard b;
  // Straight up along the right wall: odd rows end half a cell short of it, so the path keeps
  // passing beside them; it still lands in the top row.
  ShotPathResult p = TraceShotPath(b.grid(), {4.9f, -5}, {4.9f, 5}, kNoReboundLimit);
  EXPECT_EQ(p.row, 0);
  EXPECT_EQ(p.col, 10);
  // A ball at the end of row 1 (an odd row's last cell is column 9) stops it beside the gap.
  b.balls = {{0, 10}};
  p = TraceShotPath(b.grid(), {4.9f, -5}, {4.9f, 5}, kNoReboundLimit);
  EXPECT_TRUE(p.landed());
  EXPECT_GE(p.row, 1);
}

namespace {
// The fake board read through the grid's geometry instead of its callbacks.
struct GeometryBoard {
  const ShotGrid& g;
  const FakeBoard& b;
  void cellAt(float py, float px, int& row, int& col) const { ShotGridCellAt(g, py, px, row, col); }
  bool occupied(int row, int col) const { return b.balls.count({row, col}) > 0; }
};

// The same board that also names the cells of the steps away from cell borders, as the bot's sweep does.
struct SkippingBoard : GeometryBoard {
  ShotGridSureCells sure;
  SkippingBoard(const ShotGrid& g, const FakeBoard& b) : GeometryBoard{g, b}, sure(g) {}
  bool surelyAt(float py, float px, int& row, int& col) const { return sure.surelyAt(py, px, row, col); }
  int stepsInside(double x, double y, double dx, double dy, int row, int col, float left, float right) const {
    return sure.stepsInside(x, y, dx, dy, row, col, left, right);
  }
};
}  // namespace

TEST(ShotPath, GeometryCellLookupPicksTheSameCellAsAFullScan) {
  FakeBoard b;
  ShotGrid g = b.grid();
  // Points every 0.05 across the board and a cell beyond each edge, cell borders included.
  for (int iy = -40; iy <= 260; ++iy)
    for (int ix = -140; ix <= 140; ++ix) {
      float px = ix * 0.05f, py = 10.0f - iy * 0.05f;
      int r1, c1, r2, c2;
      g.cellAt(py, px, r1, c1);
      ShotGridCellAt(g, py, px, r2, c2);
      ASSERT_EQ(std::make_pair(r1, c1), std::make_pair(r2, c2)) << "at (" << px << ", " << py << ")";
    }
}

TEST(ShotPath, TracingOnABoardMatchesTracingThroughTheCallbacks) {
  // Boards with balls only at the top, and with a lone ball low down among empty rows (the path
  // skips lookups below, between and above them), from the middle and from beside a wall.
  std::vector<std::set<std::pair<int, int>>> boards(2);
  for (int c = 0; c <= 10; ++c) boards[0].insert({0, c});
  boards[0].insert({1, 0});
  boards[0].insert({1, 4});
  boards[0].insert({2, 7});
  boards[1] = {{0, 3}, {9, 5}, {10, 9}};
  for (const auto& balls : boards)
    for (engine::Vec2 start : {engine::Vec2{0, -5}, engine::Vec2{4.7f, -3}}) {
      FakeBoard b;
      b.balls = balls;
      ShotGrid g = b.grid();
      for (int i = -80; i <= 80; ++i) {
        engine::Vec2 target{i * 0.06f, 5};
        for (int limit : {kNoReboundLimit, 2}) {
          ShotPathResult a = TraceShotPath(g, start, target, limit);
          ShotPathResult o = TraceShotPathOn(g, GeometryBoard{g, b}, start, target, limit);
          ShotPathResult s = TraceShotPathOn(g, SkippingBoard(g, b), start, target, limit);
          for (const ShotPathResult* r : {&o, &s}) {
            EXPECT_EQ(a.row, r->row) << i;
            EXPECT_EQ(a.col, r->col) << i;
            EXPECT_EQ(a.rebounds, r->rebounds) << i;
            EXPECT_EQ(a.stop.x, r->stop.x) << i;
            EXPECT_EQ(a.stop.y, r->stop.y) << i;
          }
        }
      }
    }
}

TEST(ShotPath, TheSureCellIsTheCellTheLookupFinds) {
  FakeBoard b;
  ShotGrid g = b.grid();
  ShotGridSureCells sure(g);
  int named = 0, points = 0;
  // Points every 0.01 across the board and a cell beyond each edge, cell and band borders included.
  for (int iy = -200; iy <= 2500; ++iy)
    for (int ix = -700; ix <= 700; ix += 7) {
      float px = ix * 0.01f, py = 10.0f - iy * 0.01f;
      ++points;
      int r = -1, c = -1, r2, c2;
      if (!sure.surelyAt(py, px, r, c)) continue;
      ++named;
      g.cellAt(py, px, r2, c2);
      ASSERT_EQ(std::make_pair(r, c), std::make_pair(r2, c2)) << "at (" << px << ", " << py << ")";
    }
  EXPECT_GT(named, points / 2);  // most points of the board are named
}

TEST(ShotPath, TheStepsCountedInsideACellStayInIt) {
  FakeBoard b;
  ShotGrid g = b.grid();
  ShotGridSureCells sure(g);
  int counted = 0;
  for (int iy = 0; iy <= 400; iy += 3)
    for (int ix = -500; ix <= 500; ix += 11)
      for (double a : {0.1, 0.7, 1.2, 1.5707963, 1.9, 2.6, 3.0}) {
        double x = ix * 0.01, y = 10.0 - iy * 0.013;
        int row, col;
        if (!sure.surelyAt(static_cast<float>(y), static_cast<float>(x), row, col)) continue;
        double dx = std::cos(a) * 0.1, dy = std::sin(a) * 0.1;
        int n = sure.stepsInside(x, y, dx, dy, row, col, g.leftWall, g.rightWall);
        counted += n;
        for (int i = 0; i < n; ++i) {
          x = x + dx;
          y = y + dy;
          int r2 = -1, c2 = -1;
          ASSERT_TRUE(x > g.leftWall && x < g.rightWall) << x;
          ASSERT_TRUE(sure.surelyAt(static_cast<float>(y), static_cast<float>(x), r2, c2))
              << "(" << x << ", " << y << ")";
          ASSERT_EQ(std::make_pair(row, col), std::make_pair(r2, c2)) << "(" << x << ", " << y << ")";
        }
      }
  EXPECT_GT(counted, 10000);  // the count is not timid
}
