// Real shots fired through the pointer at small boards: where they land, what pops, what falls.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "app/HeadlessShots.h"
#include "ball/DrawLine.h"
#include "ball/ball.h"
#include "board/BallCreator.h"
#include "board/ColorBallScript.h"
#include "board/Grid.h"
#include "engine/core/Engine.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/GameTypes.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/UiSystem.h"
#include "level/LevelData.h"
#include "level/QApp.h"
#include "level/Util.h"
#include "play/GamePlay.h"
#include "play/mainscript.h"

#include "GameScreenTestSupport.h"

namespace {

using B = BallColor;


// A level text: the given rows of cell codes (padded to 70 rows of 11), 40 moves. A bare baby animal
// in the top-right cell is the level's target, far from the shots, so no fixture is won at once.
std::string levelText(int mode, std::vector<std::vector<int>> rows) {
  if (rows.empty()) rows.emplace_back();
  rows[0].resize(11, 0);
  rows[0][10] = static_cast<int>(BallColor::animal);
  return testsupport::levelText(mode, 40, rows);
}

class Shots : public ::testing::Test {
 protected:
  void open(const std::vector<std::vector<int>>& rows, int mode = 2, int level = 1) {
    testsupport::openGame(engine_, level, levelText(mode, rows));
    ASSERT_TRUE(WaitForBoard(runner_));
    ASSERT_TRUE(BoardIdle());
  }
  void TearDown() override { BallCreator::levelTextOverride.reset(); }

  // Gives the launcher ball a kind, then fires it at the angle.
  ShotOutcome shoot(float angle, B kind) {
    WaitForBoard(runner_);
    Grid* slot = mainscript::SlotOf(mainscript::Instance->boxCatapult);
    if (engine::GameObject* o = slot ? slot->Busy() : nullptr)
      o->getComponent<ColorBallScript>()->SetColor(static_cast<int>(kind));
    return FireShot(runner_, angle);
  }
  static B at(int r, int c) {
    engine::GameObject* o = BallCreator::GetBallObject(r, c);
    return o ? o->getComponent<ball>()->ball_color : B::none;
  }

  engine::Engine engine_;
  engine::HeadlessRunner runner_{engine_};
};

constexpr int R = 3, G = 2, Bl = 1, Y = 5;

TEST_F(Shots, StraightUpAnEmptyColumnLandsInTheTopRowAndSpendsAMove) {
  open({{Bl, Bl, Bl, 0, 0, 0, 0, 0, Y, Y, Y}});
  float moves = LevelData::LimitAmount();
  ShotOutcome s = shoot(0, B::yellow);
  EXPECT_FALSE(s.refused);
  EXPECT_EQ(s.row, 0);
  EXPECT_EQ(s.col, 5);
  EXPECT_EQ(s.rebounds, 0);
  EXPECT_EQ(at(0, 5), B::yellow);
  EXPECT_EQ(s.popped, 0);
  EXPECT_EQ(LevelData::LimitAmount(), moves - 1);
  EXPECT_EQ(mainscript::Instance->ComboCount(), -1);
  EXPECT_FALSE(BallCreator::checking);
}

TEST_F(Shots, FlightsFollowOneAndThreeReboundsAndStillLand) {
  open({{Bl, 0, 0, 0, 0, 0, 0, 0, 0, Y, 0}});
  ShotOutcome one = shoot(30, B::yellow);
  EXPECT_EQ(one.rebounds, 1);
  ASSERT_GE(one.row, 0);
  EXPECT_EQ(at(one.row, one.col), B::yellow);
  ShotOutcome three = shoot(-65, B::blue);
  EXPECT_GE(three.rebounds, 3);
  ASSERT_GE(three.row, 0);
  EXPECT_EQ(at(three.row, three.col), B::blue);
  // The ball rests exactly on its cell.
  engine::GameObject* o = BallCreator::GetBallObject(three.row, three.col);
  engine::Vec3 cell = BallCreator::Instance->posByYX(three.row, three.col);
  EXPECT_NEAR(o->position().x, cell.x, 1e-3);
  EXPECT_NEAR(o->position().y, cell.y, 1e-3);
}

TEST_F(Shots, ThreeOfAColourPopAndTwoDoNot) {
  open({{0, 0, 0, 0, R, 0, R, 0, Bl, 0, 0}});
  ShotOutcome s = shoot(0, B::red);
  EXPECT_EQ(s.row, 0);
  EXPECT_EQ(s.col, 5);
  EXPECT_EQ(s.popped, 3);
  EXPECT_EQ(at(0, 4), B::none);
  EXPECT_EQ(at(0, 6), B::none);
  EXPECT_EQ(s.score, 30);
  EXPECT_EQ(mainscript::Instance->ComboCount(), 0);
}

TEST_F(Shots, TwoOfAColourStayAndTheComboEnds) {
  open({{0, 0, 0, 0, R, 0, Bl, 0, 0, 0, 0}});
  ShotOutcome s = shoot(0, B::red);
  EXPECT_EQ(s.popped, 0);
  EXPECT_EQ(at(0, 4), B::red);
  EXPECT_EQ(at(0, 5), B::red);
  EXPECT_EQ(s.score, 0);
  EXPECT_EQ(mainscript::Instance->ComboCount(), -1);
}

TEST_F(Shots, FourBallsAfterAMissScoreFortyAndABonusOfFifty) {
  open({{0, 0, 0, 0, 0, Bl, 0, 0, 0, 0, 0}, {}, {0, 0, 0, R, R, 0, R, 0, 0, 0, 0}});
  ShotOutcome miss = shoot(0, B::blue);  // stops under the blue, beside a red: two blues, no match
  ASSERT_EQ(miss.row, 1);
  ASSERT_EQ(miss.popped, 0);
  ASSERT_EQ(mainscript::Instance->ComboCount(), -1);
  ShotOutcome s = shoot(0, B::red);       // completes the row of four reds
  EXPECT_EQ(s.row, 2);
  EXPECT_EQ(s.col, 5);
  EXPECT_EQ(s.popped, 4);
  EXPECT_EQ(s.score, 4 * 10 + 50);
  EXPECT_EQ(mainscript::Instance->ComboCount(), 0);
}

TEST_F(Shots, ACutOffGroupFallsAndAGroupTouchingTheTopRowStays) {
  // Reds in row 0 hold a yellow pair below them; the greens hang from row 0 on their own.
  open({{0, 0, 0, 0, R, 0, R, 0, G, 0, 0},
        {0, 0, 0, 0, Y, 0, 0, 0, G, 0},
        {0, 0, 0, 0, Y, 0, 0, 0, 0, 0, 0}});
  engine::GameObject* yellow = BallCreator::GetBallObject(1, 4);
  ShotOutcome s = shoot(0, B::red);
  EXPECT_EQ(s.popped, 3);
  EXPECT_EQ(s.dropped, 2);
  EXPECT_EQ(at(1, 4), B::none);
  EXPECT_EQ(at(2, 4), B::none);
  EXPECT_EQ(at(0, 8), B::green);
  EXPECT_EQ(at(1, 8), B::green);
  ball* fell = yellow->getComponent<ball>();
  EXPECT_TRUE(fell->falling);
  EXPECT_EQ(yellow->layer(), 13);
}

TEST_F(Shots, FoodBesideTheShotIsCollectedAndTheShotPops) {
  // Mode Food with two pieces, so one collected piece does not end the level.
  open({{13, 0, Y, 0, Bl, 0, 13, 0, 0, 0, 0}}, 3);
  int before = mainscript::Instance->TargetCounter;
  ShotOutcome s = shoot(0, B::yellow);  // no yellow beside it
  EXPECT_EQ(s.row, 0);
  EXPECT_EQ(s.col, 5);
  EXPECT_EQ(at(0, 5), B::none);  // the shot popped at once
  EXPECT_EQ(at(0, 6), B::none);  // the food left the board
  EXPECT_EQ(at(0, 4), B::blue);
  EXPECT_EQ(mainscript::Instance->TargetCounter, before + 1);
  // The shot popped at once (10), the food's own pop (10: it is no target any more once its flight
  // has begun) and the food's flight (500).
  EXPECT_EQ(s.score, 10 + 10 + 500);
}

TEST_F(Shots, ABabyAnimalInTheShotsColourIsMatchedAndFliesToTheTargetIcon) {
  open({{0, 0, 0, 0, static_cast<int>(B::animalred), 0, R, 0, Bl, 0, 0}});
  engine::GameObject* animal = BallCreator::GetBallObject(0, 4);
  ASSERT_NE(animal, nullptr);
  BallRef flying(animal);
  int targets = mainscript::Instance->TargetCounter;
  ShotOutcome s = shoot(0, B::red);
  EXPECT_EQ(s.popped, 3);
  EXPECT_EQ(at(0, 4), B::none);
  EXPECT_EQ(at(0, 6), B::none);
  EXPECT_EQ(mainscript::Instance->TargetCounter, targets + 1);
  // The shot and the red ball (10 each), the animal's own pop (10: no target once its flight has
  // begun), its flight (500); a group of three has no bonus.
  EXPECT_EQ(s.score, 3 * 10 + 500);
  runner_.runSeconds(1);
  EXPECT_FALSE(flying) << "the freed animal is gone after its flight";
}

TEST_F(Shots, AFreedBabyAnimalFliesAsTheBareAnimal) {
  open({{0, 0, 0, 0, static_cast<int>(B::animalred), 0, R, 0, Bl, 0, 0}});
  BallRef flying(BallCreator::GetBallObject(0, 4));
  auto* sr = flying->getComponent<engine::SpriteRenderer>();
  mainscript::SlotOf(mainscript::Instance->boxCatapult)->Busy()->getComponent<ColorBallScript>()->SetColor(R);
  engine::Vec2 up{540, 900};
  runner_.press(up);
  runner_.runFrames(1);
  runner_.release(up);
  ASSERT_TRUE(runner_.runUntil([&] { return !flying || sr->sortingLayer == "UI layer"; }, 600));
  ASSERT_TRUE(flying) << "the flight to the target icon has begun";
  // On its way the bare animal shows, in its idle animation, not the coloured ball.
  for (int frame = 0; frame < 6 && flying; ++frame) {
    EXPECT_TRUE(sr->sprite.starts_with("animal_bare_")) << sr->sprite;
    runner_.runFrames(1);
  }
}

TEST_F(Shots, APlainShotTurnsATwoColourBallIntoItsOtherColour) {
  open({{0, 0, 0, 0, static_cast<int>(B::blueGreen), 0, Bl, 0, 0, 0, R}});
  ShotOutcome s = shoot(0, B::blue);
  EXPECT_EQ(s.popped, 2);  // the shot and the blue ball
  EXPECT_EQ(at(0, 6), B::none);
  EXPECT_EQ(at(0, 4), B::green);
  EXPECT_FALSE(BallCreator::GetBallObject(0, 4)->getComponent<ball>()->twoColorBall);
}

TEST_F(Shots, AChainedBallIsNeitherMatchedNorWalkedThrough) {
  open({{0, 0, 0, R, static_cast<int>(B::chainRed), 0, R, 0, 0, 0, Bl}});
  ShotOutcome s = shoot(0, B::red);
  EXPECT_EQ(s.popped, 0);
  EXPECT_EQ(at(0, 3), B::red);
  EXPECT_EQ(at(0, 4), B::red);
  EXPECT_TRUE(BallCreator::GetBallObject(0, 4)->getComponent<ball>()->chainBall);
}

TEST_F(Shots, TheAimLineShowsTheCellTheBallLandsIn) {
  open({{Bl, R, G, 0, Y, 0, Bl, 0, G, R, Y}, {0, 0, G, 0, 0, 0, 0, R, 0, 0}});
  for (float a = -70; a <= 70; a += 10) {
    ShotOutcome s = shoot(a, B::green);
    ASSERT_FALSE(s.refused) << a;
    ASSERT_GE(s.row, 0) << a;
    if (s.rebounds < 2) {
      EXPECT_EQ(s.aimRow, s.row) << "angle " << a;
      EXPECT_EQ(s.aimCol, s.col) << "angle " << a;
    } else {
      EXPECT_GE(s.aimRow, 0) << "angle " << a;  // the aim shows the cell before its second rebound
    }
  }
}

TEST_F(Shots, TheFlightCoversOneCellWidthEvery30Milliseconds) {
  open({{Bl, Bl, Bl, 0, 0, 0, 0, 0, Y, Y, Y}});
  Grid* slot = mainscript::SlotOf(mainscript::Instance->boxCatapult);
  ball* b = slot->Busy()->getComponent<ball>();
  engine::Vec3 from = slot->Busy()->position();
  engine::Vec2 up{540, 900};
  runner_.press(up);
  runner_.runFrames(1);
  runner_.release(up);
  runner_.runFrames(1);
  ASSERT_TRUE(b->launched);
  double fired = engine_.time().time;
  ASSERT_TRUE(runner_.runUntil([b] { return !b->enabled(); }, 600));  // attached
  double flight = engine_.time().time - fired;
  engine::Vec3 to = BallCreator::Instance->posByYX(b->layout_row, b->layout_col);
  double expected = engine::Vec3::distance(from, to) * 0.03 / BallCreator::ballradius;
  EXPECT_NEAR(flight, expected, 2.0 / 60);
}

TEST_F(Shots, TheArrivalPushesAtMostFiftyTouchingBalls) {
  // Eight full rows in three colours with no two neighbours alike: far more than fifty touching
  // balls, and a shot finds at most one ball of its colour.
  const int colours[3] = {Bl, R, Y};
  std::vector<std::vector<int>> rows;
  for (int r = 0; r < 8; ++r) {
    std::vector<int> row;
    for (int c = 0; c < 11; ++c) row.push_back(colours[(c + (r % 2) * 2) % 3]);
    rows.push_back(row);
  }
  open(rows);
  ShotOutcome s = shoot(0, B::blue);
  ASSERT_EQ(s.popped, 0);
  EXPECT_EQ(mainscript::Instance->animTable.size(), 50u);
}

TEST_F(Shots, ABallAloneInTheTopRowWobblesByItself) {
  open({{Bl, 0, 0, 0, 0, 0, 0, 0, 0, Y, 0}});
  ShotOutcome s = shoot(0, B::blue);
  ASSERT_EQ(s.row, 0);
  ASSERT_EQ(mainscript::Instance->animTable.size(), 1u);
  EXPECT_EQ(mainscript::Instance->animTable.front().get(), BallCreator::GetBallObject(0, 5));
}

TEST_F(Shots, AReleaseOverTheInterfaceOrDuringAShotFiresNothing) {
  open({{Bl, Bl, Bl, 0, 0, 0, 0, 0, Y, Y, Y}});
  float moves = LevelData::LimitAmount();
  // Straight above the launcher, on the top bar of the interface.
  engine::GameObject* bar = engine_.find("Canvas/TopBar");
  ASSERT_NE(bar, nullptr);
  engine::Vec2 overBar{540, 60};
  runner_.press(overBar);
  runner_.runFrames(2);
  runner_.release(overBar);
  runner_.runFrames(2);
  EXPECT_EQ(LevelData::LimitAmount(), moves);
  EXPECT_FALSE(BallCreator::checking);

  // A second release while the first shot is still being resolved is ignored too.
  engine::Vec2 up{540, 900};
  runner_.press(up);
  runner_.runFrames(1);
  runner_.release(up);
  runner_.runFrames(1);
  ASSERT_TRUE(BallCreator::checking);
  EXPECT_EQ(LevelData::LimitAmount(), moves - 1);
  runner_.press(up);
  runner_.runFrames(1);
  runner_.release(up);
  runner_.runFrames(1);
  EXPECT_EQ(LevelData::LimitAmount(), moves - 1);
  EXPECT_TRUE(WaitForBoard(runner_));
}

TEST_F(Shots, AnAimFlatterThanFifteenDegreesIsRefusedAndSpendsNothing) {
  open({{Bl, Bl, Bl, 0, 0, 0, 0, 0, Y, Y, Y}});
  float moves = LevelData::LimitAmount();
  ShotOutcome flat = FireShot(runner_, 76);  // 14 degrees above the horizontal
  EXPECT_TRUE(flat.refused);
  EXPECT_EQ(flat.aimRow, -1);
  EXPECT_EQ(LevelData::LimitAmount(), moves);
  for (float limit : {75.0f, -75.0f}) {  // exactly 15 degrees above the horizontal, either side
    ShotOutcome s = FireShot(runner_, limit);
    EXPECT_TRUE(s.refused) << limit;
  }
  EXPECT_EQ(LevelData::LimitAmount(), moves);
  ShotOutcome steep = FireShot(runner_, 74);
  EXPECT_FALSE(steep.refused);
}

TEST_F(Shots, APoppedTopRowTargetGoesAndLeavesItsCellFree) {
  // A full top row but one cell (an empty top cell already counts as freed); level 3 has no tutorial.
  open({{R, G, Y, R, Bl, 0, Bl, G, Y, R}}, 0, 3);
  BallRef left(BallCreator::GetBallObject(0, 4)), right(BallCreator::GetBallObject(0, 6));
  ASSERT_TRUE(left && right);
  ASSERT_TRUE(left->getComponent<ball>()->isTarget);
  ShotOutcome s = shoot(0, B::blue);
  ASSERT_EQ(s.row, 0);
  ASSERT_EQ(s.popped, 3);
  runner_.runSeconds(1.5);
  EXPECT_FALSE(left);
  EXPECT_FALSE(right);
  // The freed cell takes the next shot.
  ShotOutcome next = shoot(0, B::red);
  EXPECT_EQ(next.row, 0);
  EXPECT_EQ(next.col, 5);
}

TEST_F(Shots, AQuickClickFiresAndLeavesNoAimLineOrLauncherGlow) {
  open({{Bl, Bl, Bl, 0, 0, 0, 0, 0, Y, Y, Y}});
  float moves = LevelData::LimitAmount();
  engine::Vec2 up{540, 900};
  runner_.press(up);
  runner_.release(up);  // both before one frame, as a touchpad tap gives
  runner_.runFrames(2);
  EXPECT_EQ(LevelData::LimitAmount(), moves - 1);
  ASSERT_TRUE(WaitForBoard(runner_));
  runner_.runFrames(5);
  DrawLine* line = DrawLine::Find(engine_);
  ASSERT_NE(line, nullptr);
  EXPECT_FALSE(line->draw);
  for (auto* dots : {&line->pointers, &line->pointers2})
    for (engine::GameObject* d : *dots) EXPECT_FALSE(d->activeSelf());
  EXPECT_EQ(line->paoli->getComponent<engine::SpriteRenderer>()->sprite, line->normalpaoli);
  EXPECT_EQ(line->paowai->getComponent<engine::SpriteRenderer>()->sprite, line->normalpaowai);
}

TEST_F(Shots, APowerBallsPreviewComesBackWhenTheAimReturnsToItsCell) {
  open({{Bl, Bl, Bl, 0, 0, 0, 0, 0, Y, Y, Y}});
  mainscript::SlotOf(mainscript::Instance->boxCatapult)->Busy()->getComponent<ColorBallScript>()->SetColor(
      static_cast<int>(B::bomb));
  DrawLine* line = DrawLine::Find(engine_);
  engine::Vec2 aim{540, 900}, below{540, 1900};
  runner_.press(aim);
  runner_.runFrames(2);
  size_t marks = line->effectList.size();
  ASSERT_GT(marks, 0u);
  runner_.move(below);  // no valid aim: the preview goes
  runner_.runFrames(2);
  EXPECT_TRUE(line->effectList.empty());
  runner_.move(aim);  // back on the same landing cell
  runner_.runFrames(2);
  EXPECT_EQ(line->effectList.size(), marks);
  runner_.release(below);
  runner_.runFrames(2);
  EXPECT_TRUE(line->effectList.empty());
}

TEST_F(Shots, AFiredBallTrailsParticlesUntilItLands) {
  open({{Bl, Bl, Bl, 0, 0, 0, 0, 0, Y, Y, Y}});
  BallRef shot(mainscript::SlotOf(mainscript::Instance->boxCatapult)->Busy());
  engine::Vec2 up{540, 900};
  runner_.press(up);
  runner_.runFrames(1);
  runner_.release(up);
  runner_.runFrames(4);
  ASSERT_TRUE(shot && shot->getComponent<ball>()->launched);
  engine::GameObject* trail = shot->find("Trail");
  ASSERT_NE(trail, nullptr);
  auto* emitter = trail->getComponent<engine::ParticleEmitter>();
  ASSERT_NE(emitter, nullptr);
  EXPECT_TRUE(emitter->emitting);
  EXPECT_FALSE(emitter->particles().empty());
  ASSERT_TRUE(WaitForBoard(runner_));
  ASSERT_TRUE(shot);
  EXPECT_FALSE(emitter->emitting);
}

}  // namespace
