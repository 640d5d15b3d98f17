// The game screen played headless: target stars of a top-row level, the level start easing, the
// flight of a freed star to the target icon, and freed babies landing beside their mother.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <sstream>

#include "ball/ball.h"
#include "board/BallCreator.h"
#include "engine/core/Engine.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/GameTypes.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "level/LevelData.h"
#include "level/QApp.h"
#include "level/Util.h"
#include "play/GameObjects.h"
#include "play/GamePlay.h"
#include "play/mainscript.h"
#include "play/targets/FlightCurve.h"
#include "play/targets/SmoothMove.h"

#include "GameScreenTestSupport.h"

namespace {

using testsupport::levelText;



// Each test gets its own engine and runner, but the level text override and the preferences are
// global and have to be cleared between tests.
class TargetsPlay : public ::testing::Test {
 protected:
  // The failure count goes into the preferences from the callback given to openGame, under a key
  // such as LevelFail50. With zero failures nothing is written.
  void open(int level, std::string text, int failures = 0) {
    testsupport::openGame(engine_, level, std::move(text), [&] {
      if (failures) engine::Prefs::global().setInt("LevelFail" + std::to_string(level), failures);
    });
  }
  // Without this, a stored failure count or level text would carry over into the next test in the
  // same process.
  void TearDown() override {
    BallCreator::levelTextOverride.reset();
    engine::Prefs::global().deleteAll();
  }
  // Waits for both the playing state and the started script. The instance checks come first
  // because the condition may be polled before either object exists. The tests assert the result,
  // so a level that does not start ends the test there.
  bool runUntilPlaying() {
    return runner_.runUntil([] { return GamePlay::Instance && GamePlay::GameStatus() == GameState::Playing &&
                                        mainscript::Instance && mainscript::Instance->started(); },
                            900);
  }
  // A missing object and a missing Text both give a marker string, so the comparison fails with a
  // readable message instead of a null access.
  std::string text(const char* path) {
    engine::GameObject* o = FindAny(engine_, path);
    auto* t = o ? o->getComponent<engine::Text>() : nullptr;
    return t ? t->text : "<none>";
  }

  // Declared before the runner, which is built on it; members are destroyed in reverse order, so
  // the engine outlives the runner.
  engine::Engine engine_;
  engine::HeadlessRunner runner_{engine_};
};

// Row 0 has zeros at columns 1, 4, 7 and 9, which are the four free top cells. The second row has
// ten cells, as odd rows do.
const std::vector<std::vector<int>> kFourFreeTopCells = {{1, 0, 2, 2, 0, 3, 1, 0, 2, 0, 3},
                                                         {2, 2, 3, 3, 1, 1, 2, 2, 3, 3}};

}  // namespace

TEST_F(TargetsPlay, TopRowLevelStartsWithItsFreeTopCellsReached) {
  open(3, levelText(0, 30, kFourFreeTopCells));
  ASSERT_TRUE(runUntilPlaying());
  runner_.runFrames(2);
  EXPECT_EQ(mainscript::Instance->TargetCounter, 4);
  EXPECT_EQ(text("Canvas/TopBar/TargetPanel/Target"), "4/6");
  int stars = 0;
  for (auto& child : engine_.find("-Meshes")->children())
    if (auto* s = child->getComponent<SmoothMove>()) {
      ++stars;
      // Stars for cells that are free from the start sit in place; they do not fly to the icon.
      EXPECT_FALSE(s->flying());
    }
  EXPECT_EQ(stars, 4);
  EXPECT_EQ(GamePlay::GameStatus(), GameState::Playing);  // two more are needed
  // Pushes the counter past the goal to show that the label stops at 6 while the counter itself
  // may go higher.
  mainscript::Instance->TargetCounter = 8;
  runner_.runFrames(1);
  EXPECT_EQ(text("Canvas/TopBar/TargetPanel/Target"), "6/6");
}

// Three stored failures ease the start: the level text is given 25 and play begins with 26 moves.
// The next test has no failures and goes the other way, from 40 down to 30.
TEST_F(TargetsPlay, LevelStartEasingPerFailures) {
  open(50, levelText(0, 25, kFourFreeTopCells), 3);
  ASSERT_TRUE(runUntilPlaying());
  EXPECT_EQ(LevelData::LimitAmount(), 26);
  EXPECT_EQ(text("Canvas/TopBar/MovesPanel/Moves"), "26");
  EXPECT_EQ(LevelData::star2, 2500);
  EXPECT_EQ(LevelData::star3, 4000);
}

TEST_F(TargetsPlay, LevelStartEasingWithoutFailures) {
  open(9, levelText(0, 40, kFourFreeTopCells));
  ASSERT_TRUE(runUntilPlaying());
  EXPECT_EQ(LevelData::LimitAmount(), 30);
  EXPECT_EQ(LevelData::star1, 1000);
  EXPECT_EQ(LevelData::star2, 3000);
  EXPECT_EQ(LevelData::star3, 5000);
}

TEST_F(TargetsPlay, AStarFreedDuringPlayFliesToTheTargetIconAndCounts) {
  open(3, levelText(0, 30, kFourFreeTopCells));
  ASSERT_TRUE(runUntilPlaying());
  runner_.runFrames(2);
  int before = mainscript::Instance->TargetCounter;
  engine::Vec3 cell = BallCreator::Instance->GetSquare(0, 2)->position();
  // The handle gives null once the star is destroyed, which is how the loop below notices the end
  // of the flight.
  engine::Handle<engine::GameObject> star = SmoothMove::Create(engine_, cell);
  runner_.runFrames(1);
  // The star counts as soon as its flight begins. With four cells free at the start the counter
  // goes from 4 to 5, and the last check makes sure that arrival does not add another.
  EXPECT_EQ(mainscript::Instance->TargetCounter, before + 1);
  ASSERT_TRUE(star.get());
  EXPECT_TRUE(star->getComponent<SmoothMove>()->flying());
  // The icon belongs to the canvas, so its place is converted to world space before it is compared
  // with the star.
  engine::Vec3 icon = TargetIconWorldPosition(engine_, FindAny(engine_, "Canvas/TopBar/TargetPanel/Target_Icon"));
  EXPECT_GT(icon.y, cell.y);
  float lowest = cell.y;
  engine::Vec3 last = cell;
  for (int i = 0; i < 200 && star.get(); ++i) {
    // Read before the frame is run, so after the star is gone this still holds its last live
    // position.
    last = star->position();
    lowest = std::min(lowest, last.y);
    runner_.runFrames(1);
  }
  EXPECT_EQ(star.get(), nullptr);       // gone once its flight time reached 1 (at most 2.5 s)
  EXPECT_LT(lowest, cell.y - 1);        // it dips before rising to the icon
  EXPECT_NEAR(last.x, icon.x, 1e-3);
  EXPECT_NEAR(last.y, icon.y, 1e-3);
  EXPECT_EQ(mainscript::Instance->TargetCounter, before + 1);
}

TEST_F(TargetsPlay, FreedBabiesLandOnDistinctSpotsFirstAndStopGlowing) {
  open(13, levelText(2, 30, {{1, 8, 2, 9, 3, 10, 1, 8, 2, 9, 3}, {2, 2, 3, 3, 1, 1, 2, 2, 3, 3}}));
  ASSERT_TRUE(runUntilPlaying());
  BallCreator* creator = BallCreator::Instance;
  ASSERT_EQ(creator->allbabyposobj.size(), 4u);
  ball* freed = BallCreator::GetBallObject(0, 1)->getComponent<ball>();
  // Five babies are freed for four spots, so at least one cannot have a spot to itself.
  for (int i = 0; i < 5; ++i) freed->BabyJiangLuo(freed->gameObject()->position());
  runner_.runSeconds(3.2);
  engine::GameObject* parent = FindAny(engine_, "Main Camera/FaSheParent");
  std::vector<engine::Vec3> landed;
  for (auto& child : parent->children())
    if (child->name() == "BabyDown(Clone)") {
      landed.push_back(child->position());
      EXPECT_FALSE(child->find("Shan")->activeSelf());
    }
  ASSERT_EQ(landed.size(), 5u);
  std::set<int> spots;
  // Matches the first four landed babies to spots by distance. Four different indices mean that no
  // spot was used twice while another was empty; the fifth baby only has to have landed.
  for (size_t i = 0; i < 4; ++i)
    for (size_t s = 0; s < 4; ++s)
      if (engine::Vec3::distance(landed[i], creator->allbabyposobj[s]->position()) < 1e-3f) spots.insert(int(s));
  EXPECT_EQ(spots.size(), 4u);
}
