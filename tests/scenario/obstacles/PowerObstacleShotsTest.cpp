// Real shots at small boards with power balls and obstacles: what the blasts take, how far the
// chain reaction goes, the moves of minus and add marks, closing, ice, glass, chains, dead balls
// and the boss mode's new balls.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <sstream>

#include "app/HeadlessShots.h"
#include "ball/ball.h"
#include "ball/obstacles/ObstacleRules.h"
#include "board/BallCreator.h"
#include "board/ColorBallScript.h"
#include "board/Grid.h"
#include "engine/core/Engine.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/GameTypes.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/UiSystem.h"
#include "level/LevelData.h"
#include "level/QApp.h"
#include "level/Util.h"
#include "play/mainscript.h"

#include "GameScreenTestSupport.h"

namespace {

using B = BallColor;
constexpr int R = 3, G = 2, Bl = 1, V = 4, Y = 5;
constexpr int kAnimal = static_cast<int>(B::animal);
int code(B b) { return static_cast<int>(b); }



class PowerAndObstacleShots : public ::testing::Test {
 protected:
  // Mode Animals by default, with a bare animal in the last top cell as the target (never reached).
  void open(std::vector<std::vector<int>> rows, int mode = 2) {
    if (mode == 2) {
      rows[0].resize(11, 0);
      rows[0][10] = kAnimal;
    }
    engine_.random().setSeed(11);
    testsupport::openGame(engine_, 1, testsupport::levelText(mode, 40, rows));
    ASSERT_TRUE(WaitForBoard(runner_));
  }
  void TearDown() override { BallCreator::levelTextOverride.reset(); }

  ShotOutcome shoot(float angle, B kind) {
    WaitForBoard(runner_);
    Grid* slot = mainscript::SlotOf(mainscript::Instance->boxCatapult);
    if (engine::GameObject* o = slot ? slot->Busy() : nullptr)
      o->getComponent<ColorBallScript>()->SetColor(static_cast<int>(kind));
    return FireShot(runner_, angle);
  }
  static ball* ballAt(int r, int c) {
    engine::GameObject* o = BallCreator::GetBallObject(r, c);
    return o ? o->getComponent<ball>() : nullptr;
  }
  static B at(int r, int c) {
    ball* b = ballAt(r, c);
    return b ? b->ball_color : B::none;
  }

  engine::Engine engine_;
  engine::HeadlessRunner runner_{engine_};
};

TEST_F(PowerAndObstacleShots, ABombShotBesideABombSetsOffBoth) {
  open({{0, 0, 0, 0, R, 0, code(B::bomb), 0, G, V}});
  ShotOutcome s = shoot(0, B::bomb);
  ASSERT_EQ(s.row, 0);
  ASSERT_EQ(s.col, 5);
  EXPECT_EQ(at(0, 4), B::none);
  EXPECT_EQ(at(0, 6), B::none);
  EXPECT_EQ(at(0, 8), B::none);    // only the second bomb reaches two cells right of it
  EXPECT_EQ(at(0, 9), B::violet);  // beyond both
}

TEST_F(PowerAndObstacleShots, ALineCaughtInABlastFiresItsRowButABombInThatRowDoesNotFireAgain) {
  open({{0, 0, 0, 0, R, 0, 0, 0, 0, G},
        {R, G, 0, code(B::line), 0, 0, 0, 0, code(B::bomb), 0}});
  ShotOutcome s = shoot(0, B::bomb);
  ASSERT_EQ(s.row, 0);
  ASSERT_EQ(s.col, 5);
  EXPECT_EQ(at(1, 3), B::none);  // the line ball in the bomb's blast
  EXPECT_EQ(at(1, 0), B::none);  // its row went with it
  EXPECT_EQ(at(1, 1), B::none);
  EXPECT_EQ(at(1, 8), B::none);  // the bomb in that row popped...
  EXPECT_EQ(at(0, 9), B::green);  // ...without a blast of its own
}

TEST_F(PowerAndObstacleShots, ThreeMinusMarksAndOneAddMarkCostFourMovesBeforeTheNextShot) {
  open({{0, 0, code(B::minusRed), code(B::minusRed), code(B::minusRed), 0, code(B::addRed), 0, Bl, Bl}});
  const float before = LevelData::LimitAmount();
  ShotOutcome s = shoot(0, B::red);
  ASSERT_EQ(s.row, 0);
  EXPECT_EQ(s.popped, 5);
  EXPECT_FLOAT_EQ(LevelData::LimitAmount(), before - 1 - 4);
  EXPECT_FALSE(BallCreator::checking);
}

TEST_F(PowerAndObstacleShots, AClosedBallIsNotMatchedUntilTheNextShotOpensIt) {
  open({{0, 0, 0, code(B::closeRed), R, 0, 0, 0, Bl, Bl}});
  ShotOutcome first = shoot(0, B::red);
  ASSERT_EQ(first.row, 0);
  EXPECT_EQ(first.popped, 0);
  EXPECT_EQ(at(0, 4), B::red);
  EXPECT_EQ(at(0, 3), B::red);  // the shot is over: the lids opened
  ShotOutcome second = shoot(0, B::red);
  EXPECT_GE(second.popped, 4);
  EXPECT_EQ(at(0, 3), B::none);
}

TEST_F(PowerAndObstacleShots, IceBesideAPoppedGreenGroupTurnsGreen) {
  open({{0, 0, code(B::ice), G, G, 0, 0, 0, Bl, Bl}});
  ShotOutcome s = shoot(0, B::green);
  EXPECT_EQ(s.popped, 3);
  EXPECT_EQ(at(0, 2), B::green);
  EXPECT_EQ(BallCreator::GetBallObject(0, 2)->tag(), "green");
}

TEST_F(PowerAndObstacleShots, GlassInAMatchOnlyBreaksButABombPopsIt) {
  open({{0, 0, 0, code(B::glassRed), R, 0, 0, 0, Bl, Bl}});
  ShotOutcome s = shoot(0, B::red);
  EXPECT_EQ(s.popped, 2);
  ASSERT_NE(ballAt(0, 3), nullptr);
  EXPECT_FALSE(ballAt(0, 3)->glassBall);
  ShotOutcome bomb = shoot(0, B::bomb);
  ASSERT_EQ(bomb.col, 5);
  EXPECT_EQ(at(0, 3), B::none);
}

TEST_F(PowerAndObstacleShots, AChainedBallInABombBlastSurvives) {
  open({{0, code(B::chainRed), 0, code(B::chainGreen), 0, 0, 0, 0, Bl, Bl}, {0, 0, 0, 0, 0, 0, 0, 0, 0, V}});
  ShotOutcome bomb = shoot(0, B::bomb);
  ASSERT_EQ(bomb.col, 5);
  ASSERT_NE(ballAt(0, 3), nullptr);  // in the blast, but chained
  EXPECT_TRUE(ballAt(0, 3)->chainBall);
  EXPECT_TRUE(ballAt(0, 1)->chainBall);
}

TEST_F(PowerAndObstacleShots, APoppedLockCoreReleasesTheChainsOfItsRow) {
  open({{0, code(B::chainRed), 0, code(B::lockRed), R, 0, 0, 0, Bl, Bl}});
  ShotOutcome s = shoot(0, B::red);
  EXPECT_EQ(s.popped, 3);
  ASSERT_NE(ballAt(0, 1), nullptr);
  EXPECT_FALSE(ballAt(0, 1)->chainBall);
}

TEST_F(PowerAndObstacleShots, AShotBesideADeadBallEndsTheMovesFourSecondsLater) {
  open({{0, 0, 0, 0, code(B::dead), 0, 0, 0, Bl, Bl}});
  ShotOutcome s = shoot(0, B::blue);
  ASSERT_EQ(s.row, 0);
  ASSERT_EQ(s.col, 5);
  EXPECT_FLOAT_EQ(LevelData::LimitAmount(), 0);
}

TEST_F(PowerAndObstacleShots, TheBossModeAddsBallsEveryFifthShotInTheMiddleRowsOnly) {
  // Yellow and blue are in play (far from the shots), so the launcher keeps the kinds given to it.
  open({{Y, Bl, R, G, R, G, R, G, R, Bl, Y},
        {V, V, 0, 0, 0, 0, 0, 0, V, V},
        {G, G, G, 0, 0, 0, 0, 0, G, G, G},
        {R, R, 0, 0, 0, 0, 0, 0, R, R},
        {V, V, 0, 0, 0, 0, 0, 0, 0, V, V},
        {},
        {0, code(B::boss)}},
       4);
  const B kinds[] = {B::yellow, B::blue, B::yellow, B::blue, B::yellow};
  std::set<std::pair<int, int>> before;
  int spawnedBy5 = 0;
  for (int shot = 0; shot < 5; ++shot) {
    if (shot == 4)
      for (int r = 0; r < 70; ++r)
        for (int c = 0; c < 11; ++c)
          if (ballAt(r, c)) before.insert({r, c});
    ShotOutcome s = shoot(-3, kinds[shot]);
    ASSERT_GE(s.row, 0) << "shot " << shot;
    if (shot < 4) EXPECT_EQ(s.popped, 0) << "shot " << shot;  // the fifth "pops" minus the new balls
    if (shot == 4) {
      before.insert({s.row, s.col});
      spawnedBy5 = -s.popped;
    }
  }
  // The rows the spawn could use, from the board it saw (the fifth shot had landed, nothing popped).
  std::vector<int> rows = BossSpawnRows(70, [&](int r) {
    int n = 0;
    for (auto [rr, cc] : before) n += rr == r ? 1 : 0;
    return n;
  });
  std::set<int> allowed(rows.begin(), rows.end());
  int added = 0;
  for (int r = 0; r < 70; ++r)
    for (int c = 0; c < 11; ++c)
      if (ballAt(r, c) && !before.count({r, c})) {
        ++added;
        EXPECT_TRUE(allowed.count(r)) << "new ball in row " << r;
        EXPECT_GE(c, 1);
        EXPECT_TRUE(IsPlainColor(static_cast<int>(at(r, c))));
      }
  EXPECT_GE(added, 1);
  EXPECT_LE(added, 3);
  EXPECT_EQ(added, spawnedBy5);
}

}  // namespace
