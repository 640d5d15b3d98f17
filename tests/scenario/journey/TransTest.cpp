// The curtain between screens on the real scenes.
#include <gtest/gtest.h>

#include "GameScreenTestSupport.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/ui/UiSystem.h"
#include "ui/TransScene.h"

namespace {

// Drives scene changes through TransScene on the real scenes and checks what the curtain does
// before, during and after the load. Each test starts on the menu with no change running. A
// request raises the TransCanvas object, the active scene changes behind it, and settle() waits
// until the change is over and the canvas is gone. The change state is static, so it outlives an
// engine and has to be reset for each test.
class Curtain : public ::testing::Test {
 protected:
  void SetUp() override {
    engine_.addSystem<engine::UiSystem>(engine_);
    engine::Prefs::global().deleteAll();
    QApp::Instance().loadLevelFromResource = true;
    TransScene::Reset();
    GameScreenSetup setup;
    setup.assets = testsupport::assetsDir();
    setup.scene = "menu";
    std::string error;
    ASSERT_TRUE(OpenGameScreen(engine_, setup, error)) << error;
    runner_.runFrames(2);
  }
  bool curtainShown() const { return engine_.find("TransCanvas") != nullptr; }
  // Runs until no change runs; true when it ended within the frames.
  bool settle() {
    // Allows 600 frames for the change to end, then runs two more before looking, so that the
    // canvas has time to be removed. If the change never ends, the && skips both.
    return runner_.runUntil([] { return !TransScene::transing; }, 600) && (runner_.runFrames(2), !curtainShown());
  }

  // Declared before the runner, which holds on to this engine from its construction.
  engine::Engine engine_;
  engine::HeadlessRunner runner_{engine_};
};

TEST_F(Curtain, AScreenThatFailsToLoadLeavesThePlayerWhereTheyWere) {
  TransScene::TransToScene("nowhere");
  runner_.runFrames(3);
  // The curtain rises even though the scene can't be loaded; the failure only shows in where the
  // player ends up.
  EXPECT_TRUE(curtainShown());
  ASSERT_TRUE(settle());
  EXPECT_EQ(engine_.scenes().activeSceneName(), "menu");
  EXPECT_NE(engine_.find("Canvas/PlayMain"), nullptr);
  TransScene::TransToScene("map");  // and the next change works
  ASSERT_TRUE(settle());
  EXPECT_EQ(engine_.scenes().activeSceneName(), "map");
}

TEST_F(Curtain, ASecondRequestDuringAChangeIsIgnored) {
  int raised = 0;
  TransScene::LoadedDoneAction.add([&](const LevelReachedEventArgs&) { ++raised; });
  TransScene::TransToScene("map");
  // One extra request comes in the same frame and another five frames later. Neither may replace
  // the map or queue up behind it, so the loaded event is raised once.
  TransScene::TransToScene("game");
  runner_.runFrames(5);
  TransScene::TransToScene("game");
  ASSERT_TRUE(settle());
  EXPECT_EQ(engine_.scenes().activeSceneName(), "map");
  EXPECT_EQ(raised, 1);
}

TEST_F(Curtain, EveryKindOfCurtainCoversTheScreenWhileTheNextLoadsAndOpensAfter) {
  for (int type : {0, 1, 2}) {
    TransScene::TransToScene(type == 1 ? "map" : type == 2 ? "menu" : "map");
    // The curtain's scene is read when the frame starts; its kind is set before the curtain starts.
    engine::GameObject* canvas = nullptr;
    ASSERT_TRUE(runner_.runUntil([&] { return (canvas = engine_.find("TransCanvas")) != nullptr; }, 5));
    auto* trans = canvas->getComponent<TransScene>();
    ASSERT_NE(trans, nullptr);
    // The kind can only be chosen before the curtain starts, so the canvas has to be caught this
    // early.
    ASSERT_FALSE(trans->started());
    trans->transtype = type;
    std::string from = engine_.scenes().activeSceneName();
    // The change of the active scene's name marks the moment at which the curtain must be fully
    // closed, so the pieces are measured right after it.
    ASSERT_TRUE(runner_.runUntil([&] { return engine_.scenes().activeSceneName() != from; }, 600)) << type;
    // Closed: the pieces of this kind meet where they cover the screen.
    if (type == 0) {
      EXPECT_NEAR(trans->leftleaf->localPosition().x, 0, 1e-3);
      EXPECT_NEAR(trans->rightleaf->localPosition().x, 0, 1e-3);
    } else if (type == 1) {
      EXPECT_TRUE(trans->masedObj->activeSelf());
      EXPECT_NEAR(trans->maskObj->localScale().x, 0, 1e-3);
    } else {
      // This kind has four pieces, and all of them must be active and back at their local origin,
      // within 0.001.
      for (engine::GameObject* piece : {trans->yt1, trans->yt2, trans->yt3, trans->yt4}) {
        ASSERT_TRUE(piece->activeSelf());
        EXPECT_NEAR(piece->localPosition().x, 0, 1e-3);
        EXPECT_NEAR(piece->localPosition().y, 0, 1e-3);
      }
    }
    // Lets this curtain open and disappear, or the next round would find the old canvas instead of
    // its own.
    ASSERT_TRUE(settle()) << type;
  }
}

}  // namespace
