/*
 * Checks the easing curves by value, then drives tweens through a real engine and looks at the
 * object they move. The fixture sets the engine step to 0.1 s, so frame counts stand for times:
 * ten frames are one second. Tweens come from engine.tweens(), advance while frames run and must
 * be gone from its count once they finish.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"

using namespace engine;

TEST(Easing, KeyValues) {
  struct Case {
    Ease ease;
    float t, want;
  };
  // InQuad at 0.5 is 0.5 squared, 0.25. OutInQuad runs OutQuad over its first half, so t = 0.25
  // gives half of OutQuad(0.5): 0.75 / 2 = 0.375.
  const Case cases[] = {
      {Ease::Linear, 0.25f, 0.25f},      {Ease::InQuad, 0.5f, 0.25f},     {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},  {Ease::InCubic, 0.5f, 0.125f},   {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutSine, 0.5f, 0.5f},     {Ease::OutBounce, 1.0f, 1.0f},   {Ease::OutBounce, 0.5f, 0.765625f},
      {Ease::InBack, 0.5f, -0.0876975f}, {Ease::OutExpo, 0.5f, 0.96875f}, {Ease::InCirc, 0.5f, 0.1339746f},
      {Ease::OutInQuad, 0.25f, 0.375f},  {Ease::Flash, 0.5f, 1.0f},       {Ease::Flash, 1.0f, 0.0f},
  };
  for (const Case& c : cases) EXPECT_NEAR(ease(c.ease, c.t), c.want, 1e-4) << easeName(c.ease) << " at " << c.t;
  // Walks the enum by number and expects 0 at the start and 1 at the end. Flash returns to 0 at t
  // = 1, so it has to stay outside this range.
  for (int i = 0; i <= static_cast<int>(Ease::OutInBounce); ++i) {
    auto e = static_cast<Ease>(i);
    EXPECT_NEAR(ease(e, 0), 0, 1e-6) << easeName(e);
    EXPECT_NEAR(ease(e, 1), 1, 1e-6) << easeName(e);
    EXPECT_EQ(easeFromName(easeName(e)), e);
  }
  EXPECT_FALSE(easeFromName("NoSuchEase"));
}

struct TweenFixture : ::testing::Test {
  Engine engine;
  GameObject* ball = nullptr;
  void SetUp() override {
    // loadNow needs a builder; this one adds nothing and reports success, which leaves an empty
    // scene.
    engine.scenes().setBuilder([](Engine&, Scene&, std::string&) { return true; });
    ASSERT_TRUE(engine.scenes().loadNow("game", LoadMode::Single));
    engine.setStep(0.1f);
    ball = engine.createObject("ball");
  }
};

TEST_F(TweenFixture, MoveWithDelayEaseAndCompletion) {
  int done = 0;
  engine.tweens().move(ball, {10, 0, 0}, 1.0f).setDelay(0.5f).setEase(Ease::InQuad).onComplete([&] { ++done; });
  engine.runFrames(5);  // 0.5 s: the delay is over, progress 0
  EXPECT_NEAR(ball->position().x, 0, 1e-4);
  engine.runFrames(5);  // 0.5 s into the move
  // Half-way in time is a quarter of the way with InQuad: 10 * 0.5 * 0.5 = 2.5.
  EXPECT_NEAR(ball->position().x, 2.5f, 1e-3);
  engine.runFrames(5);
  EXPECT_NEAR(ball->position().x, 10, 1e-4);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(engine.tweens().size(), 0u);
}

TEST_F(TweenFixture, PingPongLoopsAndKillByTarget) {
  // -1 repeats without end, so only a kill stops this tween.
  engine.tweens().scale(ball, {2, 2, 1}, 1.0f).setLoops(-1, LoopType::PingPong);
  engine.runFrames(15);  // 1.5 s: half-way back
  EXPECT_NEAR(ball->localScale().x, 1.5f, 1e-3);
  // kill returns how many tweens it ended. Without the complete flag the scale stays where it was,
  // at 1.5.
  EXPECT_EQ(engine.tweens().kill(ball), 1);
  engine.runFrames(3);
  EXPECT_NEAR(ball->localScale().x, 1.5f, 1e-3);
}

TEST_F(TweenFixture, CompleteByIdJumpsToTheEnd) {
  bool done = false;
  engine.tweens().rotate(ball, 360, 2.0f).setId("spin").onComplete([&] { done = true; });
  engine.runFrames(2);
  // Only 0.2 s of 2 s have passed; the true flag makes kill set the end value and run the
  // completion callback.
  engine.tweens().kill("spin", true);
  EXPECT_NEAR(ball->localRotation(), 360, 1e-3);
  EXPECT_TRUE(done);
}

TEST_F(TweenFixture, PathPassesThroughItsNodes) {
  // The path starts at the ball's own place, the origin, so its two legs are one unit and one
  // second each.
  engine.tweens().path(ball, {{1, 0, 0}, {1, 1, 0}}, 2.0f);
  engine.runFrames(10);
  EXPECT_NEAR(ball->position().x, 1, 1e-3);
  EXPECT_NEAR(ball->position().y, 0, 1e-3);
  engine.runFrames(10);
  EXPECT_NEAR(ball->position().y, 1, 1e-3);
}

TEST_F(TweenFixture, SequenceRunsPartsInOrderThenCallsBack) {
  std::vector<std::string> order;
  Sequence& s = engine.tweens().sequence();
  s.append(engine.tweens().moveAxis(ball, 0, 1, 0.5f).onComplete([&] { order.push_back("x"); }));
  s.appendCallback([&] { order.push_back("mid"); });
  s.append(engine.tweens().moveAxis(ball, 1, 1, 0.5f).onComplete([&] { order.push_back("y"); }));
  s.tween().onComplete([&] { order.push_back("all"); });
  engine.runFrames(5);
  EXPECT_NEAR(ball->position().x, 1, 1e-3);
  EXPECT_NEAR(ball->position().y, 0, 1e-3);
  // One frame more than the second 0.5 s needs, to leave room for the last callbacks.
  engine.runFrames(6);
  EXPECT_NEAR(ball->position().y, 1, 1e-3);
  EXPECT_EQ(order, (std::vector<std::string>{"x", "mid", "y", "all"}));
}

TEST_F(TweenFixture, TweenOnADestroyedObjectEndsQuietly) {
  bool done = false;
  engine.tweens().move(ball, {5, 5, 0}, 1.0f).onComplete([&] { done = true; });
  // Destroyed before the tween's first frame: the tween must be dropped without calling
  // onComplete.
  engine.destroy(ball);
  engine.runFrames(12);
  EXPECT_FALSE(done);
  EXPECT_EQ(engine.tweens().size(), 0u);
}

TEST_F(TweenFixture, MessageCallbackAndRealTime) {
  // Game time stands still here, so only a tween on real time can end within the four frames.
  engine.time().timeScale = 0;
  engine.tweens().value(0, 1, 0.3f, [](float) {}).setRealTime().onCompleteMessage(ball, "OnDone");
  // No behaviour listens: nothing breaks, and the tween still finishes on real time.
  engine.runFrames(4);
  EXPECT_EQ(engine.tweens().size(), 0u);
}

TEST_F(TweenFixture, EveryPartOfASequenceCompletesDespiteRounding) {
  // Durations that do not add up exactly in floating point.
  int done = 0;
  Sequence& s = engine.tweens().sequence();
  for (float d : {0.1f, 0.2f, 0.3f, 0.7f, 0.13f})
    s.append(engine.tweens().value(0, 1, d, [](float) {}).onComplete([&] { ++done; }));
  // The parts add up to 1.43 s; 120 frames of 1/60 s give them 2 s.
  engine.setStep(1.0f / 60);
  engine.runFrames(120);
  EXPECT_EQ(done, 5);
}
