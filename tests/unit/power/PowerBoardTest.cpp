// The power balls on a board built by hand: what each blast puts into the match and how, the
// boosts spent on a launcher ball, and the move change of popped marks.
#include <gtest/gtest.h>

#include <algorithm>

#include "ball/ball.h"
#include "ball/power/MoveChange.h"
#include "ball/power/PowerBlasts.h"
#include "ball/power/SetBoost.h"
#include "board/BallCreator.h"
#include "board/ColorBallScript.h"
#include "engine/core/Engine.h"
#include "level/LevelData.h"
#include "play/mainscript.h"

namespace {

// Sets up an engine with an empty scene and a BallCreator, and lets the tests place balls by cell.
// The board, the match and the flags are static and outlive a test, so they are reset on both
// sides of it. TearDown runs before the engine member is destroyed, so the statics let go of its
// objects while these still exist.
struct PowerBoard : ::testing::Test {
  engine::Engine e;
  BallCreator* creator = nullptr;

  void SetUp() override {
    e.setStep(1.0f / 60);
    e.scenes().setBuilder([](engine::Engine&, engine::Scene&, std::string&) { return true; });
    ASSERT_TRUE(e.scenes().loadNow("game", engine::LoadMode::Single));
    BallCreator::_board = {};
    BallCreator::connectedMatchBubbles.clear();
    // Starts as true so that the move change tests can see it turn false when the change is
    // applied.
    BallCreator::checking = true;
    // SetBoost spends nothing on the aim line while this flag is set, so one left over from
    // another test would make the first aim boost return 0.
    mainscript::aimstrongflag = false;
    creator = e.createObject("Creator")->addComponent<BallCreator>();
    creator->setEnabled(false);  // no level load: only its grid queries are used
    BallCreator::Instance = creator;
  }
  void TearDown() override {
    BallCreator::Instance = nullptr;
    BallCreator::_board = {};
    BallCreator::connectedMatchBubbles.clear();
    BallCreator::checking = false;
  }

  // Needs the creator from SetUp for the position. The cell is written in three places that must
  // agree: the object's position, the ball's row and column, and the static board the blasts
  // search.
  ball* put(int r, int c, BallColor kind) {
    engine::GameObject* o = e.createObject("ball" + std::to_string(r) + "_" + std::to_string(c));
    o->setPosition(creator->posByYX(r, c));
    ball* b = o->addComponent<ball>();
    b->setEnabled(false);
    b->layout_row = r;
    b->layout_col = c;
    b->ball_color = kind;
    BallCreator::_board[r][c] = o;
    return b;
  }
  // Even rows hold 11 balls and odd rows 10. Occupied cells are skipped, so a power ball put down
  // beforehand keeps its place.
  void fillRows(int from, int to) {
    for (int r = from; r <= to; ++r)
      for (int c = 0; c < (r % 2 == 0 ? 11 : 10); ++c)
        if (!BallCreator::GetBallObject(r, c)) put(r, c, BallColor::red);
  }
  static bool inMatch(ball* b) {
    const auto& m = BallCreator::connectedMatchBubbles;
    return std::any_of(m.begin(), m.end(), [b](const BallRef& x) { return x.get() == b->gameObject(); });
  }
};

// Nineteen is the bomb and the 18 cells around it. Rows 3 to 9 reach one row past the blast on
// both sides, so a blast that went too far would find balls to take.
TEST_F(PowerBoard, BombTakesNineteenBallsThatPopAtOnceThroughGlass) {
  ball* bomb = put(6, 5, BallColor::bomb);
  fillRows(3, 9);
  findMatchedBubblesWithBombBall(*bomb);
  const auto& m = BallCreator::connectedMatchBubbles;
  ASSERT_EQ(m.size(), 19u);
  EXPECT_EQ(m.front().get(), bomb->gameObject());
  // The bomb leads the match but is not marked by its own blast; the balls after it are. With
  // normalexplode off they pop at once instead of in the staggered order.
  EXPECT_FALSE(bomb->normalexplode);
  EXPECT_FALSE(bomb->shouldDestory);
  for (size_t i = 1; i < m.size(); ++i) {
    ball* b = m[i]->getComponent<ball>();
    EXPECT_FALSE(b->normalexplode);
    EXPECT_TRUE(b->shouldDestory);
    EXPECT_LE(std::abs(b->layout_row - 6), 2);
  }
  EXPECT_FALSE(inMatch(BallCreator::GetBallObject(3, 5)->getComponent<ball>()));
}

// The blast covers five cells, but two lie above row 0 and hold no ball. The match therefore gets
// the up ball and three more, while the path keeps five points.
TEST_F(PowerBoard, UpBallInRowThreeTakesRowsTwoToZeroAndItsPathLeavesTheBoard) {
  fillRows(0, 2);
  ball* up = put(3, 4, BallColor::up);
  std::vector<engine::Vec3> path = findMatchedBubblesWithUpBall(*up);
  const auto& m = BallCreator::connectedMatchBubbles;
  ASSERT_EQ(m.size(), 4u);  // the up ball and the cells (2,5), (1,4), (0,5)
  EXPECT_EQ(m[1]->getComponent<ball>()->layout_row, 2);
  EXPECT_EQ(m[3]->getComponent<ball>()->layout_row, 0);
  for (size_t i = 1; i < m.size(); ++i) {
    ball* b = m[i]->getComponent<ball>();
    EXPECT_TRUE(b->shouldDestory);
    EXPECT_TRUE(b->normalexplode);  // they pop in the staggered order
  }
  ASSERT_EQ(path.size(), 5u);
  const float top = creator->posByYX(0, 0).y;
  // Points 3 and 4 belong to rows -1 and -2, so they must lie above the top row and go on rising.
  EXPECT_GT(path[3].y, top);
  EXPECT_GT(path[4].y, path[3].y);
  EXPECT_FLOAT_EQ(path[0].y, creator->posByYX(2, 5).y);
}

TEST_F(PowerBoard, TouchedLineOnlyCracksGlassButAFiredLinePopsIt) {
  ball* line = put(4, 0, BallColor::line);
  ball* glass = put(4, 3, BallColor::red);
  glass->glassBall = true;
  ball* other = put(5, 3, BallColor::red);

  // Touched by a red ball, the line still puts its row into the match, but leaves shouldDestory
  // unset on the glass.
  FirePowerBallBlast(*line, FireCause::Touched, BallColor::red);
  EXPECT_TRUE(inMatch(glass));
  EXPECT_FALSE(glass->shouldDestory);
  EXPECT_FALSE(glass->normalexplode);
  EXPECT_FALSE(inMatch(other));

  // Emptied so that the next checks see what the second blast adds. The glass was still unmarked
  // after the first, so its mark can come from the fired line alone.
  BallCreator::connectedMatchBubbles.clear();
  FirePowerBallBlast(*line, FireCause::Shot, BallColor::line);
  EXPECT_TRUE(inMatch(line));
  EXPECT_TRUE(glass->shouldDestory);
}

TEST_F(PowerBoard, EffectsShowAndGo) {
  ball* bomb = put(6, 5, BallColor::bomb);
  ball* up = put(8, 2, BallColor::up);
  FirePowerBallBlast(*bomb, FireCause::Shot, BallColor::bomb);
  FirePowerBallBlast(*up, FireCause::Caught, BallColor::bomb);
  e.runFrame();
  EXPECT_NE(e.find("BombEffect(Clone)"), nullptr);
  engine::GameObject* flame = e.find("UpEffect(Clone)");
  ASSERT_NE(flame, nullptr);
  // 60 frames of 1/60 s make one second, well past the 0.25 s climb of the flame.
  e.runFrames(60);  // the flame climbs five cells at 0.05 s each, the fireball plays its frames
  EXPECT_EQ(e.find("BombEffect(Clone)"), nullptr);
  EXPECT_EQ(e.find("UpEffect(Clone)"), nullptr);
}

// The result is how many boosts were used up, 1 or 0. The calls build on each other: the second
// bomb returns 0 because the ball is a bomb by then.
TEST_F(PowerBoard, SetBoostSpendsOnlyWhenSomethingChanges) {
  ball* b = put(0, 0, BallColor::red);
  b->gameObject()->addComponent<ColorBallScript>();
  EXPECT_EQ(SetBoost(*b, 3), 1);  // bomb
  EXPECT_EQ(b->ball_color, BallColor::bomb);
  EXPECT_EQ(b->boost_type, 3);
  EXPECT_EQ(SetBoost(*b, 3), 0);
  EXPECT_EQ(SetBoost(*b, 2), 1);  // colour ball
  EXPECT_EQ(b->ball_color, BallColor::color);
  EXPECT_EQ(SetBoost(*b, 2), 0);
  EXPECT_EQ(b->ball_color, BallColor::color);
  EXPECT_EQ(SetBoost(*b, 0), 1);  // aim line
  EXPECT_TRUE(mainscript::aimstrongflag);
  EXPECT_EQ(SetBoost(*b, 0), 0);
  EXPECT_EQ(SetBoost(*b, 1), 1);  // a boost that does nothing to a ball
  EXPECT_EQ(b->ball_color, BallColor::color);
}

// Three minus marks and one add mark give -6 + 2 = -4, so 20 moves become 16. The first wait is 72
// frames and the second 12, which puts the arrival between 1.2 and 1.4 seconds. Until then both
// the move count and the checking flag must stay as they were.
TEST_F(PowerBoard, MarksChangeTheMovesWhenTheirEffectsArriveAndOnlyThenFreeTheBoard) {
  engine::GameObject* camera = e.createObject("Main Camera");
  engine::GameObject* counter = e.createObject("Change", camera);
  counter->setPosition({-1, -5, 0});
  counter->setActive(false);  // the counter is looked up even when hidden
  LevelData::SetLimitAmount(20);
  std::vector<engine::GameObject*> effects;
  for (int i = 0; i < 3; ++i) effects.push_back(GetMinusEffect(*put(2, i, BallColor::red)));
  effects.push_back(GetAddEffect(*put(2, 5, BallColor::red)));
  ShowMinusAddEffect(effects, -6 + 2);

  e.runFrames(static_cast<int>(1.2f * 60));
  EXPECT_TRUE(BallCreator::checking);
  EXPECT_FLOAT_EQ(LevelData::LimitAmount(), 20);
  e.runFrames(static_cast<int>(0.2f * 60));
  EXPECT_FALSE(BallCreator::checking);
  EXPECT_FLOAT_EQ(LevelData::LimitAmount(), 16);
  e.runFrame();
  EXPECT_EQ(e.find("MinusEffect(Clone)"), nullptr);
  EXPECT_EQ(e.find("0"), nullptr);
}

// No "Change" object exists here, so there is nothing to fly to and one frame is enough. The board
// is freed as well, and 1 - 2 stops at 0.
TEST_F(PowerBoard, WithoutAMoveCounterTheChangeIsAppliedAtOnce) {
  LevelData::SetLimitAmount(1);
  ShowMinusAddEffect({GetMinusEffect(*put(2, 0, BallColor::red))}, -2);
  e.runFrame();
  EXPECT_FALSE(BallCreator::checking);
  EXPECT_FLOAT_EQ(LevelData::LimitAmount(), 0);  // never below 0
}

}  // namespace
