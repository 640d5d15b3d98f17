/*
 * Checks how long a run loop may sleep between frames, and that the frame after a sleep covers the
 * gap. nextWakeTime gives the real seconds until the nearest timed event: infinity when nothing is
 * timed, zero when frames must go on at once. The fixture loads a scene and runs one frame, so
 * tests begin with a live host.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"

using namespace engine;

namespace {

struct Idle : Behaviour {
  int fixedSteps = 0;
  float lastDelta = 0;
  void fixedUpdate() override { ++fixedSteps; }
  void update() override { lastDelta = engine().time().deltaTime; }
};

struct IdleFixture : ::testing::Test {
  Engine engine;
  Idle* host = nullptr;
  void SetUp() override {
    engine.scenes().setBuilder([](Engine&, Scene&, std::string&) { return true; });
    ASSERT_TRUE(engine.scenes().loadNow("game", LoadMode::Single));
    host = engine.createObject("host")->addComponent<Idle>();
    engine.runFrame();
  }
};

Routine sleepFor(double seconds, bool real, bool* woke) {
  if (real) co_await waitReal(seconds);
  else co_await wait(seconds);
  *woke = true;
}

Routine everyFrame() {
  for (;;) co_await nextFrame();
}

constexpr double kInf = std::numeric_limits<double>::infinity();

}  // namespace

TEST_F(IdleFixture, NothingOnTheClockMeansNoWake) {
  host->startRoutine(everyFrame());
  EXPECT_EQ(engine.nextWakeTime(), kInf) << "frame and condition waits are polled, not timed";
}

TEST_F(IdleFixture, WakeFollowsTheEarliestTimedWaitInRealSeconds) {
  bool a = false, b = false;
  engine.time().timeScale = 0.5f;
  host->startRoutine(sleepFor(2.0, false, &a));  // 2 game seconds = 4 real seconds at half speed
  host->startRoutine(sleepFor(3.0, true, &b));
  EXPECT_NEAR(engine.nextWakeTime(), 3.0, 1e-6);
  // At full speed the game wait is due after 2 real seconds and overtakes the real wait of 3.
  engine.time().timeScale = 1;
  EXPECT_NEAR(engine.nextWakeTime(), 2.0, 1e-6);
  engine.time().timeScale = 0;
  EXPECT_NEAR(engine.nextWakeTime(), 3.0, 1e-6) << "paused game time never wakes";
}

TEST_F(IdleFixture, TimedDestroyAndLiveTweenWake) {
  GameObject* o = engine.createObject("gone");
  engine.destroy(o, 1.5f);
  EXPECT_NEAR(engine.nextWakeTime(), 1.5, 1e-6);
  engine.tweens().delayedCall(10, [] {});
  // A live tween needs frames at once, whatever its own 10-second delay and the destroy due in 1.5
  // seconds.
  EXPECT_EQ(engine.nextWakeTime(), 0);
}

TEST_F(IdleFixture, FrameAfterIdleCoversTheGapWithoutReplayingPhysics) {
  bool woke = false;
  host->startRoutine(sleepFor(0.2, false, &woke));
  double before = engine.time().time;
  int steps = host->fixedSteps;
  // At 50 physics steps a second, 0.25 s would hold 12.5 steps; the idle frame runs one and still
  // moves game time by the whole gap.
  engine.runFrameAfterIdle(0.25);
  EXPECT_TRUE(woke);
  EXPECT_NEAR(engine.time().time - before, 0.25, 1e-6);
  EXPECT_NEAR(host->lastDelta, 0.25f, 1e-6);
  EXPECT_EQ(host->fixedSteps - steps, 1) << "one physics step, not twelve";
  engine.runFrame();
  EXPECT_NEAR(host->lastDelta, 1.0f / 60, 1e-6) << "the next frame is a normal one";
}
