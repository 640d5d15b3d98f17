// The real game screen headless: the launcher fills when the level becomes playable, a tap on the
// second ball swaps the two balls with a move, and score numbers float up. With PLINKORA_SHOTS_DIR
// set, frames of each step are written there as PNG files to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "app/Presentation.h"
#include "board/BallCreator.h"
#include "board/Grid.h"
#include "engine/core/Engine.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameTypes.h"
#include "engine/scene/SceneLoader.h"
#include "engine/sdl/OffscreenCapture.h"
#include "engine/sdl/SdlContext.h"
#include "engine/ui/UiSystem.h"
#include "level/LevelData.h"
#include "level/QApp.h"
#include "level/Util.h"
#include "play/GamePlay.h"
#include "play/mainscript.h"
#include "tutorial/TutorialTap.h"

namespace {

// Plays the real game scene without a display and checks the launcher's balls and the floating
// score numbers. A test calls open() to load a level and then runUntilReady() to run frames until
// the board accepts play; only then does it tap or add score. Results are read from the live
// mainscript instance and its static state. Screenshots are optional and don't affect the checks.
// The asset folder comes from the environment when set there, otherwise from the build folder.
std::string assetsDir() {
  const char* env = std::getenv("PLINKORA_ASSETS");
  return env ? env : PLINKORA_BINARY_DIR "/assets";
}

class LauncherScenario : public ::testing::Test {
 protected:
  void SetUp() override {
    // SDL, fonts and the capture are set up only when a folder for pictures is given. If SDL or
    // the assets fail to load, capture_ stays null and the test goes on without pictures.
    if (const char* dir = std::getenv("PLINKORA_SHOTS_DIR")) {
      shotsDir_ = dir;
      sdl_ = std::make_unique<engine::SdlContext>(false);
      if (sdl_->ok() && pres_.load(assetsDir())) {
        capture_ = std::make_unique<engine::OffscreenCapture>(*pres_.builder, pres_.fonts);
        runner_.setCapture(capture_.get());
      }
    }
  }
  // The list is static, so colours preset by one test would otherwise carry over into the next.
  void TearDown() override { mainscript::launcherColors.clear(); }

  void open(int level) {
    engine::Prefs::global().deleteAll();
    // Set after the prefs are wiped and before the scene loads, since this is how the level number
    // reaches the game.
    engine::Prefs::global().setInt("OpenLevel", level);
    QApp::Instance().loadLevelFromResource = true;
    Util::SetAppContentPath(assetsDir() + "/");
    engine_.addSystem<engine::UiSystem>(engine_);
    engine_.addSystem<engine::PhysicsSystem>(engine_);
    auto& loader = engine::SceneLoader::install(engine_, assetsDir());
    // The scene names its behaviours and handlers by type, so they are registered before the scene
    // is loaded.
    registerGameTypes(loader.types().behaviours, loader.types().handlers);
    std::string error;
    ASSERT_TRUE(engine_.scenes().loadNow("game", engine::LoadMode::Single, &error)) << error;
  }
  bool runUntilReady() {
    return runner_.runUntil(
        [] {
          // Ready means that the scene's script exists, the game is in play, no swap is under way
          // and the first slot holds a ball (0 is an empty slot). The null test comes first
          // because the instance may not exist in the early frames.
          mainscript* m = mainscript::Instance;
          return m && GamePlay::GameStatus() == GameState::Playing && !BallCreator::changing &&
                 m->LauncherKinds()[0] != 0;
        },
        900);
  }
  void shot(const std::string& name) {
    // Does nothing without a capture, so tests can call it freely.
    if (capture_) runner_.screenshot(shotsDir_ + "/" + name + ".png");
  }
  engine::Vec2 screenOf(engine::Vec3 world) {
    return engine::Camera::main(engine_)->worldToScreen({world.x, world.y}, runner_.screen());
  }

  engine::Engine engine_;
  engine::HeadlessRunner runner_{engine_};
  std::string shotsDir_;
  std::unique_ptr<engine::SdlContext> sdl_;
  Presentation pres_;
  // Declared last and so destroyed first, while the builder and fonts it was given still exist.
  std::unique_ptr<engine::OffscreenCapture> capture_;
};

}  // namespace

TEST_F(LauncherScenario, FillsThenSwapsOnATapOfTheSecondBall) {
  // Set before the level opens, because the launcher is filled from this list: kinds 1 and 3, in
  // that order.
  mainscript::launcherColors = {1, 3};
  open(2);
  ASSERT_TRUE(runUntilReady());
  // Level 2's tutorial dialog and help page go first, each by a tap.
  while (auto at = ShownTutorialTapPoint(engine_)) {
    runner_.tap(*at);
    runner_.runFrames(2);
  }
  mainscript* m = mainscript::Instance;
  EXPECT_EQ(m->LauncherKinds(), (std::vector<int>{1, 3, 0}));
  shot("launcher_filled");

  // Taken before the tap, while this ball is still in the second box, so that the same object can
  // be followed to the catapult.
  engine::GameObject* red = m->boxSecond->getComponent<Grid>()->Busy();
  runner_.tap(screenOf(engine_.find("Change2")->position()));
  runner_.runFrames(6);
  // Six frames in, the kinds have already traded places while the balls are still moving, which is
  // why the changing flag is still set.
  EXPECT_EQ(m->LauncherKinds(), (std::vector<int>{3, 1, 0}));
  EXPECT_TRUE(BallCreator::changing);
  shot("launcher_swapping");
  runner_.runFrames(30);
  EXPECT_FALSE(BallCreator::changing);
  // The ball that began in the second box must now rest on the catapult, so the objects themselves
  // moved and not just their kinds.
  engine::Vec3 p = red->position(), c = m->boxCatapult->position();
  EXPECT_NEAR(p.x, c.x, 1e-3);
  EXPECT_NEAR(p.y, c.y, 1e-3);
  shot("launcher_swapped");
}

TEST_F(LauncherScenario, ScoreNumbersFloatUp) {
  open(2);
  ASSERT_TRUE(runUntilReady());
  mainscript* m = mainscript::Instance;
  int before = mainscript::score;
  m->PopupScore(10, {-2, 0, 0});
  m->PopupBonusScore(250, {1, -1, 0});
  // Both amounts count at once, 10 + 250 = 260, without waiting for the numbers to float.
  EXPECT_EQ(mainscript::score, before + 260);
  engine::GameObject* canvas = engine_.find("CanvasScore");
  ASSERT_NE(canvas, nullptr);
  ASSERT_EQ(canvas->childCount(), 2u);
  runner_.runFrames(20);
  shot("score_floating");
  // With the 20 frames above this makes 65, by which time both numbers must have removed
  // themselves from the canvas.
  runner_.runFrames(45);
  EXPECT_EQ(canvas->childCount(), 0u);
}

TEST_F(LauncherScenario, LevelFivesFirstBallStaysYellowWithNoYellowOnTheBoard) {
  open(5);
  ASSERT_TRUE(runUntilReady());
  runner_.runFrames(10);  // the colour watch has looked at the launcher several times
  // Establishes the condition the test depends on: with yellow among the board's colours, the
  // check below would prove nothing.
  for (const auto& [key, colour] : mainscript::colorsDict) ASSERT_NE(colour, BallColor::yellow);
  EXPECT_EQ(mainscript::Instance->LauncherKinds()[0], static_cast<int>(BallColor::yellow));
}
