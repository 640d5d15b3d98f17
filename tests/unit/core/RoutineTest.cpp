/*
 * Pins down when coroutines owned by a behaviour run within a frame. startRoutine runs the body at
 * once up to its first wait; after that, frame waits resume after update, end-of-frame waits after
 * lateUpdate, and physics waits once per fixed step. Small routines write to the host's log or
 * through pointers they are given, and the tests compare the results after a known number of
 * frames. The frame counts rest on the default step of 1/60 second.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"

using namespace engine;

namespace {

struct Host : Behaviour {
  std::vector<std::string> log;
  void update() override { log.push_back("update" + std::to_string(engine().time().frameCount)); }
  void lateUpdate() override { log.push_back("late"); }
};

struct RoutineFixture : ::testing::Test {
  Engine engine;
  Host* host = nullptr;
  void SetUp() override {
    engine.scenes().setBuilder([](Engine&, Scene&, std::string&) { return true; });
    ASSERT_TRUE(engine.scenes().loadNow("game", LoadMode::Single));
    host = engine.createObject("host")->addComponent<Host>();
  }
};

Routine frames(Host* h) {
  h->log.push_back("r:begin");
  co_await nextFrame();
  h->log.push_back("r:frame");
  co_await endOfFrame();
  h->log.push_back("r:end");
}

Routine waitHalf(Host* h, double* when) {
  co_await wait(0.5);
  *when = h->engine().time().time;
}

Routine waitRealHalf(Host* h, double* when) {
  co_await waitReal(0.5);
  *when = h->engine().time().unscaledTime;
}

Routine child(Host* h) {
  h->log.push_back("child:1");
  co_await nextFrame();
  h->log.push_back("child:2");
}

Routine parent(Host* h) {
  h->log.push_back("parent:1");
  co_await child(h);
  h->log.push_back("parent:2");
}

// Ends only when stopped from outside; the counter goes up once at the start and once per frame.
Routine forever(int* ticks) {
  for (;;) {
    ++*ticks;
    co_await nextFrame();
  }
}

}  // namespace

TEST_F(RoutineFixture, RunsToFirstWaitThenResumesAfterUpdateAndEndOfFrameAfterLate) {
  engine.runFrame();  // host starts
  host->log.clear();
  host->startRoutine(frames(host));
  EXPECT_EQ(host->log, std::vector<std::string>{"r:begin"});
  // SetUp runs no frame, so this is the second one, hence "update2".
  engine.runFrame();
  std::vector<std::string> want = {"r:begin", "update2", "r:frame", "late", "r:end"};
  EXPECT_EQ(host->log, want);
}

TEST_F(RoutineFixture, WaitSecondsFollowsTimeScaleAndRealTimeDoesNot) {
  double scaledAt = -1, realAt = -1;
  engine.time().timeScale = 0.5f;
  host->startRoutine(waitHalf(host, &scaledAt));
  host->startRoutine(waitRealHalf(host, &realAt));
  // 0.5 real seconds are 30 frames, whereas 0.5 game seconds at half speed take 60. After 31
  // frames only the real wait is over; after 61 both are.
  engine.runFrames(31);
  EXPECT_GT(realAt, 0) << "real seconds ignore the time scale";
  EXPECT_LT(scaledAt, 0);
  engine.runFrames(30);
  EXPECT_NEAR(scaledAt, 0.5, 1.0 / 60);
  EXPECT_NEAR(realAt, 0.5, 1.0 / 60);
}

TEST_F(RoutineFixture, ZeroTimeScaleFreezesScaledWaits) {
  double at = -1;
  engine.time().timeScale = 0;
  host->startRoutine(waitHalf(host, &at));
  // Two real seconds, four times the wait, yet no game time passes.
  engine.runFrames(120);
  EXPECT_LT(at, 0);
}

TEST_F(RoutineFixture, AwaitingAChildRunsItFirst) {
  engine.runFrame();
  host->log.clear();
  host->startRoutine(parent(host));
  EXPECT_EQ(host->log, (std::vector<std::string>{"parent:1", "child:1"}));
  // The end of the child resumes the parent in the same phase: "parent:2" follows "child:2"
  // without another frame and still comes before "late".
  engine.runFrame();
  std::vector<std::string> want = {"parent:1", "child:1", "update2", "child:2", "parent:2", "late"};
  EXPECT_EQ(host->log, want);
}

TEST_F(RoutineFixture, StopsWhenOwnerDeactivatedOrDestroyed) {
  int ticks = 0;
  auto h = host->startRoutine(forever(&ticks));
  engine.runFrames(3);
  // One tick at the start plus one for each of the three frames.
  EXPECT_EQ(ticks, 4);
  host->gameObject()->setActive(false);
  EXPECT_FALSE(h.running());
  engine.runFrames(3);
  EXPECT_EQ(ticks, 4);

  host->gameObject()->setActive(true);
  int ticks2 = 0;
  auto h2 = host->startRoutine(forever(&ticks2));
  engine.destroy(host->gameObject());
  engine.runFrame();
  EXPECT_FALSE(h2.running());

  // Routines of the owner that ended and were cleared away before do not hide a live one.
  Host* other = engine.createObject("other")->addComponent<Host>();
  other->startRoutine(child(other));
  other->startRoutine(child(other));
  engine.runFrames(2);
  int ticks3 = 0;
  auto h3 = other->startRoutine(forever(&ticks3));
  other->gameObject()->setActive(false);
  EXPECT_FALSE(h3.running());
  engine.runFrames(2);
  EXPECT_EQ(ticks3, 1);
}

TEST_F(RoutineFixture, WaitUntilAndWaitForAnotherRoutine) {
  bool flag = false;
  int ticks = 0;
  auto longOne = host->startRoutine(forever(&ticks));
  std::vector<std::string> order;
  // The pointers come in as parameters because a lambda's captures live in the lambda object, not
  // in the coroutine's frame.
  auto waiter = [](bool* f, RoutineHandle other, std::vector<std::string>* out) -> Routine {
    // Named before the co_await, as CoAwaitLint demands.
    auto raised = [f] { return *f; };
    co_await waitUntil(raised);
    out->push_back("flag");
    co_await other;
    out->push_back("other done");
  };
  host->startRoutine(waiter(&flag, longOne, &order));
  engine.runFrames(5);
  EXPECT_TRUE(order.empty());
  flag = true;
  engine.runFrame();
  EXPECT_EQ(order, std::vector<std::string>{"flag"});
  // A stopped routine counts as over for whoever awaits it; the waiter would otherwise hang, since
  // forever never returns by itself.
  host->stopRoutine(longOne);
  engine.runFrame();
  EXPECT_EQ(order, (std::vector<std::string>{"flag", "other done"}));
}

TEST_F(RoutineFixture, PhysicsWaitResumesOncePerFixedStep) {
  int ticks = 0;
  auto physics = [](int* t) -> Routine {
    for (;;) {
      co_await nextPhysicsStep();
      ++*t;
    }
  };
  host->startRoutine(physics(&ticks));
  engine.runFrames(60);  // one second at 60 Hz; physics at 50 Hz
  EXPECT_EQ(ticks, 50);
}

// The end-of-frame and physics phases walk the routines only while some wait for them: stopping,
// finishing and starting such waits in any order must leave every waiting routine resumed.
TEST_F(RoutineFixture, EndOfFrameAndPhysicsWaitersResumeWhateverOthersDid) {
  auto each = [](int* t, bool physics) -> Routine {
    for (;;) {
      if (physics) co_await nextPhysicsStep();
      else co_await endOfFrame();
      ++*t;
    }
  };
  auto once = [](int* t) -> Routine {
    co_await endOfFrame();
    ++*t;
  };
  int a = 0, b = 0, p = 0, c = 0, d = 0;
  RoutineHandle ha = host->startRoutine(each(&a, false));
  RoutineHandle hb = host->startRoutine(each(&b, false));
  RoutineHandle hp = host->startRoutine(each(&p, true));
  host->startRoutine(once(&d));
  engine.runFrames(6);
  EXPECT_EQ(a, 6);
  EXPECT_EQ(d, 1);  // done after its one wait
  host->stopRoutine(hb);
  host->stopRoutine(hp);
  engine.runFrames(6);
  EXPECT_EQ(a, 12);
  EXPECT_EQ(b, 6);
  EXPECT_EQ(p, 5);  // 50 Hz: five steps in the first six frames
  host->stopRoutine(ha);
  engine.runFrames(2);
  // For two frames nothing waited for the end of a frame or for physics, so these starts must
  // bring both phases back to work.
  host->startRoutine(once(&c));
  hp = host->startRoutine(each(&p, true));
  engine.runFrames(6);
  EXPECT_EQ(a, 12);
  EXPECT_EQ(c, 1);
  // 14 frames make 11.67 steps and 20 frames make 16.67, so the last six frames hold steps 12 to
  // 16, five more.
  EXPECT_EQ(p, 10);
}
