#include <gtest/gtest.h>

#include <set>

#include "ball/obstacles/LockLevelRounded.h"
#include "ball/obstacles/ObstacleRules.h"
#include "engine/core/Random.h"

using BC = BallColor;

TEST(ClosingBall, KindFollowsTheLids) {
  struct Case {
    BC kind;
    bool closed;
    BC want;
  };
  const Case cases[] = {
      {BC::red, true, BC::closeRed},      {BC::blue, true, BC::closeBlue},   {BC::yellow, true, BC::closeYellow},
      {BC::closeRed, true, BC::closeRed}, {BC::closeRed, false, BC::red},    {BC::openRed, false, BC::red},
      {BC::openYellow, false, BC::yellow}, {BC::red, false, BC::red},     {BC::bomb, true, BC::bomb},
      {BC::openGreen, true, BC::openGreen},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CloseKindFor(c.kind, c.closed), c.want) << static_cast<int>(c.kind) << (c.closed ? " shut" : " open");
}

TEST(ClosingBall, ShutThenOpenAgainAfterEachShot) {
  BC kind = CloseKindFor(BC::closeRed, true);  // a closed red ball as the level places it
  bool closed = true;
  std::vector<BC> seen;
  for (int shot = 0; shot < 4; ++shot) {
    closed = !closed;
    kind = CloseKindFor(kind, closed);
    seen.push_back(kind);
  }
  EXPECT_EQ(seen, (std::vector<BC>{BC::red, BC::closeRed, BC::red, BC::closeRed}));
}

TEST(IceBall, ColourFromTheBallThatFreedIt) {
  EXPECT_EQ(IceColorFor(BC::green), BC::green);
  EXPECT_EQ(IceColorFor(BC::blue), BC::blue);
  EXPECT_EQ(IceColorFor(BC::animalred), BC::red);
  EXPECT_EQ(IceColorFor(BC::animalyellow), BC::yellow);
  for (BC other : {BC::color, BC::bomb, BC::line, BC::up, BC::glassRed, BC::dead})
    EXPECT_EQ(IceColorFor(other), BC::none) << static_cast<int>(other);
}

TEST(BossSpawn, AfterEveryFifthShotUnlessWon) {
  EXPECT_TRUE(BossSpawnDue(5, false));
  EXPECT_TRUE(BossSpawnDue(10, false));
  EXPECT_FALSE(BossSpawnDue(4, false));
  EXPECT_FALSE(BossSpawnDue(5, true));
}

TEST(BossSpawn, RowsHoldingTwoToSevenBallsWithoutTheTopmostAndLowest) {
  struct Case {
    std::vector<int> counts;  // balls in rows 0, 1, 2, ...
    std::vector<int> want;    // lowest row first
  };
  const Case cases[] = {
      {{11, 5, 3, 7, 2, 1, 0}, {3, 2}},  // rows 1..4 qualify; 1 (topmost) and 4 (lowest) are left out
      {{11, 10, 8, 1}, {}},
      {{4}, {}},
      {{4, 4}, {}},
      {{4, 4, 4}, {1}},
      {{2, 8, 7, 0, 6, 3}, {4, 2}},
  };
  for (const Case& c : cases) {
    auto count = [&](int r) { return r < static_cast<int>(c.counts.size()) ? c.counts[r] : 0; };
    EXPECT_EQ(BossSpawnRows(70, count), c.want);
  }
}

TEST(BossSpawn, CellsThatCanHoldANewBall) {
  // Row 4 (even, 11 cells): balls at columns 0, 1, 5, 6; row 3 holds a ball above column 8.
  std::set<std::pair<int, int>> balls = {{4, 0}, {4, 1}, {4, 5}, {4, 6}, {3, 8}};
  auto occupied = [&](int r, int c) { return balls.count({r, c}) > 0; };
  auto around = [&](int r, int c) {
    for (auto [rr, cc] : balls)
      if (std::abs(rr - r) <= 1 && std::abs(cc - c) <= 1 && !(rr == r && cc == c)) return true;
    return false;
  };
  // 2: right of a ball; 4: left of a ball that it touches; 7: right of a ball; 10: the last column.
  EXPECT_EQ(BossSpawnColumns(4, occupied, around), (std::vector<int>{2, 4, 7, 10}));
  // Column 0 never takes a new ball; on an odd row the last column is 9.
  balls = {{5, 1}};
  EXPECT_EQ(BossSpawnColumns(5, occupied, around), (std::vector<int>{2, 9}));
}

TEST(BossSpawn, PickNeverTakesTheLastOfSeveral) {
  engine::Random random(7);
  std::set<int> seen;
  for (int i = 0; i < 400; ++i) {
    int k = BossSpawnPick(4, random);
    ASSERT_GE(k, 0);
    ASSERT_LE(k, 2);
    seen.insert(k);
  }
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
  EXPECT_EQ(BossSpawnPick(1, random), 0);
  EXPECT_EQ(BossSpawnPick(2, random), 0);
}

TEST(RotatingCluster, EasesTheShortWayAndStopsWhenThere) {
  EXPECT_FLOAT_EQ(LockLevelRounded::EaseRotation(30, 0, 0.5f), 15);
  EXPECT_FLOAT_EQ(LockLevelRounded::EaseRotation(350, 0, 0.5f), 355);  // through 360, not back round
  EXPECT_FLOAT_EQ(LockLevelRounded::EaseRotation(0.01f, 0, 0.5f), 0.01f);  // close enough: left alone
  EXPECT_FLOAT_EQ(LockLevelRounded::EaseRotation(-90, 0, 2), 0);
}
