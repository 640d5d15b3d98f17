/*
 * Checks which cells the bomb, up and line blasts reach on a grid of rows 0 to 139 and columns 0
 * to 10, where odd rows sit half a cell to the right. The functions take a row and column and
 * return a list of cells, so no board or balls are needed. Some tests compare sets, where just the
 * shape matters, and others compare the lists, where the order counts too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "ball/power/BlastCells.h"

namespace {
std::set<GridCell> asSet(const std::vector<GridCell>& v) { return {v.begin(), v.end()}; }

// Cells (row, from..to) as a set.
void addRun(std::set<GridCell>& s, int row, int from, int to) {
  for (int c = from; c <= to; ++c) s.insert({row, c});
}
}  // namespace

TEST(BombCells, MiddleOfAnEvenRowTakesTheTwoCellRadius) {
  const int r = 6, c = 5;
  std::set<GridCell> want;
  addRun(want, r, c - 2, c + 2);
  want.erase({r, c});
  addRun(want, r - 1, c - 2, c + 1);
  addRun(want, r + 1, c - 2, c + 1);
  addRun(want, r - 2, c - 1, c + 1);
  addRun(want, r + 2, c - 1, c + 1);
  std::vector<GridCell> got = BombCells(r, c);
  // Counted on the list, since the set would hide a cell returned twice: 4 in the bomb's own row,
  // 4 + 4 beside it and 3 + 3 two rows away.
  EXPECT_EQ(got.size(), 18u);
  EXPECT_EQ(asSet(got), want);
}

TEST(BombCells, OnAnOddRowTheAdjacentRowsShiftOneRight) {
  const int r = 7, c = 5;
  std::set<GridCell> want;
  addRun(want, r, c - 2, c + 2);
  want.erase({r, c});
  // For column 5 this is 4 to 7, where an even row would give 3 to 6.
  addRun(want, r - 1, c - 1, c + 2);
  addRun(want, r + 1, c - 1, c + 2);
  addRun(want, r - 2, c - 1, c + 1);
  addRun(want, r + 2, c - 1, c + 1);
  EXPECT_EQ(asSet(BombCells(r, c)), want);
}

TEST(BombCells, VisitsTheCellsInBlastOrder) {
  const std::vector<GridCell> even = {{6, 4}, {6, 3}, {6, 6}, {6, 7}, {5, 4}, {4, 4}, {5, 5}, {4, 6}, {7, 4},
                                      {8, 4}, {7, 5}, {8, 6}, {4, 5}, {8, 5}, {5, 3}, {5, 6}, {7, 3}, {7, 6}};
  EXPECT_EQ(BombCells(6, 5), even);
  const std::vector<GridCell> odd = {{7, 4}, {7, 3}, {7, 6}, {7, 7}, {6, 5}, {5, 4}, {6, 6}, {5, 6}, {8, 5},
                                     {9, 4}, {8, 6}, {9, 6}, {5, 5}, {9, 5}, {6, 4}, {6, 7}, {8, 4}, {8, 7}};
  EXPECT_EQ(BombCells(7, 5), odd);
}

// Cells off the grid are dropped and the rest keep their blast order. Column 10 counts as inside
// on odd rows too, as (1,10) shows.
TEST(BombCells, CellsOutsideTheGridAreLeftOut) {
  struct Case {
    int r, c;
    std::vector<GridCell> want;
  };
  const Case cases[] = {
      {0, 0, {{0, 1}, {0, 2}, {1, 0}, {2, 1}, {2, 0}, {1, 1}}},
      {0, 10, {{0, 9}, {0, 8}, {1, 9}, {2, 9}, {1, 10}, {2, 10}, {1, 8}}},
      {139, 10, {{139, 9}, {139, 8}, {138, 10}, {137, 9}, {137, 10}, {138, 9}}},
      {1, 0, {{1, 1}, {1, 2}, {0, 0}, {0, 1}, {2, 0}, {2, 1}, {3, 1}, {3, 0}, {0, 2}, {2, 2}}},
  };
  for (const Case& k : cases) EXPECT_EQ(BombCells(k.r, k.c), k.want) << "bomb at " << k.r << "," << k.c;
}

// Going up from an odd row the column rises by one, and from the even row above it falls back, so
// the path stays straight. Unlike the bomb's, these cells are not cut at the top: rows -1 and -2
// stay in the list.
TEST(UpCells, FiveCellsAboveFollowingTheOffsetRows) {
  const std::vector<GridCell> fromOdd = {{2, 5}, {1, 4}, {0, 5}, {-1, 4}, {-2, 5}};
  EXPECT_EQ(UpCells(3, 4), fromOdd);  // row 3: rows 2, 1, 0 on the board, two more above it
  const std::vector<GridCell> fromEven = {{5, 2}, {4, 2}, {3, 2}, {2, 2}, {1, 2}};
  EXPECT_EQ(UpCells(6, 2), fromEven);
  const std::vector<GridCell> fromOddEdge = {{8, 10}, {7, 9}, {6, 10}, {5, 9}, {4, 10}};
  EXPECT_EQ(UpCells(9, 9), fromOddEdge);
}

TEST(LineCells, TheWholeRowInsideTheGrid) {
  std::vector<GridCell> row = LineCells(7);
  ASSERT_EQ(row.size(), 11u);
  EXPECT_EQ(row.front(), GridCell(7, 0));
  EXPECT_EQ(row.back(), GridCell(7, 10));
  EXPECT_TRUE(LineCells(-1).empty());
  EXPECT_TRUE(LineCells(140).empty());
  EXPECT_EQ(LineCells(139).size(), 11u);
}
