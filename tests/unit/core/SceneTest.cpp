/*
 * Checks loading, replacing, adding and unloading scenes through a builder that takes the place of
 * real scene files. Each scene it builds gets one object named after it, such as "menu-root", so
 * find can tell which scenes are present. loadNow acts at once and returns whether it worked,
 * while load, loadAsync and unload take effect as frames run.
 */
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {
struct SceneFixture : ::testing::Test {
  Engine engine;
  std::vector<std::string> built;
  void SetUp() override {
    engine.scenes().setBuilder([this](Engine& e, Scene& s, std::string& error) {
      if (s.name() == "broken") {
        error = "no such scene file";
        return false;
      }
      built.push_back(s.name());
      e.createObject(s.name() + "-root");
      return true;
    });
  }
};
}  // namespace

TEST_F(SceneFixture, SingleLoadReplacesAndSurvivorsStay) {
  ASSERT_TRUE(engine.scenes().loadNow("menu", LoadMode::Single));
  GameObject* music = engine.createObject("BackgroundMusic");
  // Without this mark the Single load would take the object away together with menu.
  engine.scenes().dontDestroyOnLoad(music);
  // Taken while menu is still loaded, so the handle can later show that the object itself is gone.
  Handle<GameObject> menuRoot(engine.find("menu-root"));
  engine.scenes().load("map");
  EXPECT_EQ(engine.scenes().activeSceneName(), "menu") << "a load waits for the end of the frame";
  engine.runFrame();
  EXPECT_EQ(engine.scenes().activeSceneName(), "map");
  EXPECT_FALSE(menuRoot);
  EXPECT_EQ(engine.find("BackgroundMusic"), music);
}

TEST_F(SceneFixture, AdditiveAndAsyncLoads) {
  ASSERT_TRUE(engine.scenes().loadNow("game", LoadMode::Single));
  AsyncLoad op = engine.scenes().loadAsync("trans", LoadMode::Additive);
  engine.runFrame();
  EXPECT_FALSE(op.isDone()) << "an asynchronous load completes on a later frame";
  engine.runFrame();
  EXPECT_TRUE(op.isDone());
  EXPECT_NE(engine.find("game-root"), nullptr);
  EXPECT_NE(engine.find("trans-root"), nullptr);
  engine.scenes().unload("trans");
  engine.runFrame();
  EXPECT_EQ(engine.find("trans-root"), nullptr);
}

TEST_F(SceneFixture, FailedLoadReportsAndKeepsNothingHalfBuilt) {
  ASSERT_TRUE(engine.scenes().loadNow("menu", LoadMode::Single));
  std::string error;
  // Has to exist before the failing load in order to catch the line it logs.
  LogCapture capture;
  EXPECT_FALSE(engine.scenes().loadNow("broken", LoadMode::Single, &error));
  EXPECT_EQ(error, "no such scene file");
  EXPECT_TRUE(capture.contains("broken"));
  EXPECT_EQ(engine.scenes().find("broken"), nullptr);
  EXPECT_NE(engine.find("menu-root"), nullptr) << "a scene that cannot load leaves the current one standing";
  EXPECT_EQ(engine.scenes().activeSceneName(), "menu");
}
