/*
 * Checks the board's pure calculations: cell size from the screen, which cells exist, neighbours,
 * level targets, and the timing of the opening slide. No engine or screen is set up; the cases sit
 * on the edges where a result changes.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "board/BoardGeometry.h"

// W is half the screen width and ballradius a whole cell's width: 2 * 5.4 / 11 = 0.9818. The first
// two cases differ only in sprite size, which must change scalerate alone.
TEST(BoardGeometry, ElevenCellsSpanTheScreen) {
  struct Case {
    float W, sprite, ballradius, cuowei;
  };
  for (Case c : {Case{5.4f, 0.98f, 0.9818f, 0.8503f}, Case{5.4f, 0.5f, 0.9818f, 0.8503f},
                 Case{3.99375f, 0.7249f, 0.7261f, 0.6289f}}) {
    BoardGeometry g = BoardGeometry::FromScreen(c.W, c.sprite);
    EXPECT_NEAR(g.ballradius, c.ballradius, 1e-3) << c.W << " " << c.sprite;
    EXPECT_NEAR(g.cuowei, c.cuowei, 1e-3);
    EXPECT_NEAR(g.offsetStep, g.ballradius / 2, 1e-6);
    EXPECT_NEAR(g.scalerate * c.sprite, g.ballradius, 1e-5);
    EXPECT_NEAR(11 * g.ballradius, 2 * c.W, 1e-4);
  }
}

// Rows run from 0 to 139; even rows have columns 0 to 10, odd rows 0 to 9.
TEST(BoardGeometry, CellsOfOddRowsStopAtColumnNine) {
  EXPECT_TRUE(BoardCellExists(0, 10));
  EXPECT_FALSE(BoardCellExists(1, 10));
  EXPECT_TRUE(BoardCellExists(1, 9));
  EXPECT_TRUE(BoardCellExists(139, 0));
  EXPECT_FALSE(BoardCellExists(140, 0));
  EXPECT_FALSE(BoardCellExists(-1, 0));
  EXPECT_FALSE(BoardCellExists(0, 11));
}

using Cells = std::vector<std::pair<int, int>>;

// Even rows touch columns col-1 and col in the rows above and below, odd rows col and col+1. The
// lists are compared in order: left, right, above, below.
TEST(BoardGeometry, BossNeighboursAtTheEdges) {
  struct Case {
    int row, col;
    Cells expected;
  };
  const Case cases[] = {
      {4, 5, {{4, 4}, {4, 6}, {3, 4}, {3, 5}, {5, 4}, {5, 5}}},  // even row, inside
      {3, 5, {{3, 4}, {3, 6}, {2, 5}, {2, 6}, {4, 5}, {4, 6}}},  // odd row, inside
      {4, 0, {{4, 1}, {3, 0}, {5, 0}}},                          // even row, left edge: no left side
      {0, 3, {{0, 2}, {0, 4}, {1, 2}, {1, 3}}},                  // top row: nothing above
      {3, 9, {{3, 8}, {2, 9}, {2, 10}, {4, 9}, {4, 10}}},        // odd row, last cell: no right one
      {4, 10, {{4, 9}, {3, 9}, {5, 9}}},                         // even row, right edge: odd rows have no column 10
      {139, 0, {{139, 1}, {138, 0}, {138, 1}}},                  // bottom row
  };
  for (const Case& c : cases) EXPECT_EQ(BossNeighbours(c.row, c.col), c.expected) << c.row << "," << c.col;
}

// The same code can count in one mode and not in another: 13 does for Animals but not Vertical, 14
// for Boss but not Animals.
TEST(BoardGeometry, LevelTargetsByMode) {
  EXPECT_TRUE(IsLevelTargetCode(ModeGame::Animals, 7));
  EXPECT_TRUE(IsLevelTargetCode(ModeGame::Animals, 13));
  EXPECT_FALSE(IsLevelTargetCode(ModeGame::Animals, 14));
  EXPECT_TRUE(IsLevelTargetCode(ModeGame::Food, 13));
  EXPECT_FALSE(IsLevelTargetCode(ModeGame::Food, 8));
  EXPECT_TRUE(IsLevelTargetCode(ModeGame::Boss, 14));
  EXPECT_FALSE(IsLevelTargetCode(ModeGame::Vertical, 13));
  EXPECT_FALSE(IsLevelTargetCode(ModeGame::Rounded, 14));
}

// A boundary belongs to the longer time: 2.99 cells take 0.1 s, 3 take 0.5 s; 29 take 1 s, 30 take
// 1.5 s.
TEST(BoardSlide, StartSlideDurationByDistance) {
  struct Case {
    float cells, seconds;
  };
  for (Case c : {Case{0.3f, 0.1f}, Case{2, 0.1f}, Case{2.99f, 0.1f}, Case{3, 0.5f}, Case{9.9f, 0.5f},
                 Case{12, 1.0f}, Case{29, 1.0f}, Case{30, 1.5f}, Case{80, 1.5f}})
    EXPECT_FLOAT_EQ(StartSlideDuration(c.cells), c.seconds) << c.cells;
}

// The slide covers 12 in one second, so it is at 3 after 0.25 s. Speeding up restarts it from
// there with half a second left: halfway, at 0.5 s, it is at 3 + 9 / 2 = 7.5.
TEST(BoardSlide, ATapFinishesTheRestInHalfASecond) {
  StartSlide s{{0, 0, 0}, {0, 12, 0}, 0.0, StartSlideDuration(12)};
  EXPECT_FLOAT_EQ(s.at(0.25).y, 3);
  EXPECT_FLOAT_EQ(s.at(2.0).y, 12);
  engine::Vec3 now = s.at(0.25);
  s.speedUp(now, 0.25);
  EXPECT_FLOAT_EQ(s.at(0.25).y, 3);
  EXPECT_FLOAT_EQ(s.at(0.5).y, 7.5f);
  EXPECT_FLOAT_EQ(s.progress(0.75), 1);
  EXPECT_FLOAT_EQ(s.at(0.75).y, 12);
}
