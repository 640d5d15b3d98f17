// The frame's input as the game and the run loop's callback see it: one-frame flags stay readable
// after the frame, and a quick click (press and release before one frame) spans two frames.
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"

using namespace engine;

namespace {

// Records what a behaviour saw of the pointer in each frame.
struct Watcher : Behaviour {
  std::vector<std::string> frames;
  void update() override {
    const Input& in = engine().input();
    frames.push_back(std::string(in.pointerDown() ? "down" : "") + (in.pointerUp() ? "up" : "") +
                     (in.pointerHeld() ? "+held" : ""));
  }
};

struct InputFixture : ::testing::Test {
  Engine engine;
  Watcher* watcher = nullptr;
  void SetUp() override {
    engine.scenes().setBuilder([](Engine&, Scene&, std::string&) { return true; });
    ASSERT_TRUE(engine.scenes().loadNow("game", LoadMode::Single));
    watcher = engine.createObject("watcher")->addComponent<Watcher>();
    engine.runFrame();
    watcher->frames.clear();
  }
};

TEST_F(InputFixture, TheBackKeyIsStillSetWhenTheFrameHasRun) {
  engine.input().pushBack();
  engine.runFrame();
  EXPECT_TRUE(engine.input().backPressed());  // what the run loop reads after the frame
  engine.runFrame();
  EXPECT_FALSE(engine.input().backPressed());
}

TEST_F(InputFixture, PressAndReleaseBeforeOneFrameAreSeenInTwoFrames) {
  engine.input().pushDown({10, 10});
  engine.input().pushUp({12, 10});
  engine.runFrame();
  EXPECT_TRUE(engine.input().pointerDown());  // still readable after the frame
  engine.runFrame();
  engine.runFrame();
  EXPECT_EQ(watcher->frames, (std::vector<std::string>{"down+held", "up", ""}));
  EXPECT_EQ(engine.input().pointerPosition().x, 12);

  // A release, then a new press, before one frame: the press waits for the next frame too.
  engine.input().pushDown({10, 10});
  engine.runFrame();
  engine.input().pushUp({10, 10});
  engine.input().pushDown({20, 20});
  engine.runFrame();
  engine.runFrame();
  EXPECT_EQ(std::vector<std::string>(watcher->frames.begin() + 3, watcher->frames.end()),
            (std::vector<std::string>{"down+held", "up", "down+held"}));
}

}  // namespace
