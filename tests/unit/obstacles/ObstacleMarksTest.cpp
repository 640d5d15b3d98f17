// The obstacle marks and effects on balls built by hand: closing lids, the lock core's unlocking,
// clouds and glass going, ice turning coloured, the dead smoke and the dark cloud.
#include <gtest/gtest.h>

#include "ball/ObstacleHooks.h"
#include "ball/ball.h"
#include "ball/obstacles/DarkCloud.h"
#include "ball/obstacles/LockLevelRounded.h"
#include "ball/obstacles/ObstacleEffects.h"
#include "board/BallCreator.h"
#include "board/BallMarks.h"
#include "board/ColorBallScript.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"

namespace {

// An engine with a fixed step of 1/60 s and a "game" scene whose builder adds nothing, so a test
// sees only the objects it creates itself. Marks do their starting work on the first frame, which
// is why most tests set their fields first and then run one frame before checking.
struct Marks : ::testing::Test {
  engine::Engine e;
  void SetUp() override {
    e.setStep(1.0f / 60);
    e.scenes().setBuilder([](engine::Engine&, engine::Scene&, std::string&) { return true; });
    ASSERT_TRUE(e.scenes().loadNow("game", engine::LoadMode::Single));
  }
  // Adding 0.5 rounds to the nearest frame, so a product that lands just under a whole number does
  // not lose one: 0.25 s is 15 frames and 0.6 s is 36.
  void seconds(double s) { e.runFrames(static_cast<int>(s * 60 + 0.5)); }

  // A board ball of a kind with its "Effect" child carrying the mark T (enabled).
  template <class T>
  std::pair<ball*, T*> marked(BallColor kind) {
    engine::GameObject* o = e.createObject("ball1");
    o->addComponent<engine::SpriteRenderer>();
    ball* b = o->addComponent<ball>();
    b->setEnabled(false);
    // Set before any frame runs, since a mark may act on the ball's kind when it starts, as
    // MarkClose does when it turns openRed into red.
    b->ball_color = kind;
    engine::GameObject* effect = e.createObject("Effect", o);
    effect->addComponent<engine::SpriteRenderer>();
    T* mark = effect->addComponent<T>();
    return {b, mark};
  }
  static std::string picture(engine::Behaviour* mark) {
    return mark->gameObject()->getComponent<engine::SpriteRenderer>()->sprite;
  }
};

// The kind and the picture change at different speeds. ToggleCloseBall switches the kind at once,
// so matching follows it immediately, while the picture needs time to reach the other end of the
// sprite list: the last one is open, the first closed. closeFlag has to be cleared before the
// first frame, when the mark reads the ball's state.
TEST_F(Marks, AnOpenedBallIsPlainOnceItsMarkStartsAndThenShutsAndOpensAfterEachShot) {
  auto [b, close] = marked<MarkClose>(BallColor::openRed);
  close->closeFlag = false;
  e.runFrame();
  EXPECT_EQ(b->ball_color, BallColor::red);
  EXPECT_EQ(picture(close), close->sprites.back());

  ToggleCloseBall(b->gameObject());
  EXPECT_EQ(b->ball_color, BallColor::closeRed);  // matches nothing until the next shot
  seconds(0.6);
  EXPECT_EQ(picture(close), close->sprites.front());

  ToggleCloseBall(b->gameObject());
  EXPECT_EQ(b->ball_color, BallColor::red);
  seconds(0.6);
  EXPECT_EQ(picture(close), close->sprites.back());
}

TEST_F(Marks, AClosedBallStaysClosedWhenItsMarkStarts) {
  auto [b, close] = marked<MarkClose>(BallColor::closeGreen);
  e.runFrame();
  EXPECT_EQ(b->ball_color, BallColor::closeGreen);
  EXPECT_EQ(picture(close), close->sprites.front());
}

// With no mark there is no lid to move, so the kind must stay as it was, and a null object must be
// passed over quietly.
TEST_F(Marks, ACloseBallWithoutItsMarkIsSkipped) {
  engine::GameObject* bare = e.createObject("ball2");
  bare->addComponent<ball>()->ball_color = BallColor::closeRed;
  ToggleCloseBall(bare);
  ToggleCloseBall(nullptr);
  EXPECT_EQ(bare->getComponent<ball>()->ball_color, BallColor::closeRed);
}

// The lock starts as a child of the core and would be destroyed along with it. UnlockCore
// therefore moves it up to the core's parent, where its animation can finish: the third picture
// shows after 15 frames and the object is gone after 39.
TEST_F(Marks, TheLockLeavesThePoppingCoreAndUnlocks) {
  engine::GameObject* meshes = e.createObject("-Meshes");
  auto [core, lock] = marked<MarkLockCore>(BallColor::red);
  core->gameObject()->setParent(meshes);
  e.runFrame();
  EXPECT_FLOAT_EQ(lock->gameObject()->position().y, -0.2f);
  EXPECT_EQ(picture(lock), "mark_lock_0");

  UnlockCore(*core);
  engine::GameObject* mark = lock->gameObject();
  EXPECT_EQ(mark->parent(), meshes);
  e.destroy(core->gameObject());  // the pop takes the ball; the lock plays on
  seconds(0.25);
  EXPECT_EQ(picture(lock), "mark_lock_2");
  // A handle gives null once its object is destroyed, where the plain pointer would be left
  // dangling.
  engine::Handle<engine::GameObject> h(mark);
  seconds(0.4);
  EXPECT_EQ(h.get(), nullptr);
}

// The cloudBall flag and the mark go off at once, so the ball counts as uncovered while the
// picture is still fading. With 1.0f passed, the alpha is about 0.5 after 30 frames, and after 63
// the sprite is cleared.
TEST_F(Marks, ACloudFadesAndGoesForGood) {
  auto [b, cloud] = marked<MarkCloud>(BallColor::red);
  b->cloudBall = true;
  e.runFrame();
  UncoverCloud(*b, 1.0f);
  EXPECT_FALSE(b->cloudBall);
  EXPECT_FALSE(cloud->enabled());
  auto* sr = cloud->gameObject()->getComponent<engine::SpriteRenderer>();
  seconds(0.5);
  EXPECT_NEAR(sr->color.a, 0.5f, 0.05f);
  seconds(0.55);
  EXPECT_TRUE(sr->sprite.empty());
}

TEST_F(Marks, GlassBreaksFrameByFrameAndIsGone) {
  auto [b, glass] = marked<MarkGlass>(BallColor::blue);
  e.runFrame();
  EXPECT_EQ(picture(glass), "mark_glass");
  BreakGlass(*b);
  // The first broken picture is set by the call itself, before another frame runs.
  EXPECT_EQ(picture(glass), "mark_glass_break_0");
  seconds(0.25);
  EXPECT_TRUE(picture(glass).empty());
}

// Each ice ball takes the colour at its own index in the list. green is used as it is,
// animalviolet is reduced to plain violet, and color names no single colour, so the third ball
// gets a random value from 1 to 5.
TEST_F(Marks, IceTakesTheColourOfItsFreeingNeighbourOrARandomOne) {
  BallList ice;
  for (int i = 0; i < 3; ++i) {
    engine::GameObject* o = e.createObject("ball" + std::to_string(i));
    o->addComponent<ball>()->ball_color = BallColor::ice;
    o->addComponent<ColorBallScript>();
    ice.push_back(o);
  }
  // The owner is also the first ball of the list, so it changes together with the others.
  ball& owner = *ice[0]->getComponent<ball>();
  TurnIceColored(owner, ice, {BallColor::green, BallColor::animalviolet, BallColor::color});
  EXPECT_EQ(owner.ball_color, BallColor::ice);  // not before the flash has shown
  EXPECT_NE(e.find("IcePoEffect(Clone)"), nullptr);
  // Three frames are enough for the delayed change to happen.
  seconds(0.05);
  EXPECT_EQ(ice[0]->getComponent<ball>()->ball_color, BallColor::green);
  EXPECT_EQ(ice[1]->getComponent<ball>()->ball_color, BallColor::violet);
  int third = static_cast<int>(ice[2]->getComponent<ball>()->ball_color);
  EXPECT_TRUE(third >= 1 && third <= 5) << third;
}

TEST_F(Marks, DeadSmokeAppearsAtTheDeadBall) {
  engine::GameObject* o = e.createObject("ball9");
  o->setPosition({1, 2, 0});
  ball* dead = o->addComponent<ball>();
  ShowDeadSmoke(*dead);
  engine::GameObject* smoke = e.find("DeadSmoke(Clone)");
  ASSERT_NE(smoke, nullptr);
  EXPECT_FLOAT_EQ(smoke->position().x, 1);
  EXPECT_FLOAT_EQ(smoke->position().y, 2);
}

// After 15 frames the cloud is about half way round, at 180 degrees; a full turn thus takes about
// half a second, and by frame 33 the object has removed itself.
TEST_F(Marks, ADarkCloudTurnsOnceAndGoes) {
  engine::GameObject* o = e.createObject("DarkCloud(Clone)");
  o->addComponent<DarkCloud>();
  engine::Handle<engine::GameObject> h(o);
  seconds(0.25);
  EXPECT_NEAR(o->localRotation(), 180, 10);
  seconds(0.3);
  EXPECT_EQ(h.get(), nullptr);
}

// Instance is checked after the first frame, once the component has started. The cluster is then
// turned to 40 degrees by hand and left for 600 frames; the angle is compared as a plain number,
// so it has to settle near 0 and not near 360.
TEST_F(Marks, TheRotatingClusterTurnsBackToRest) {
  engine::GameObject* meshes = e.createObject("-Meshes");
  auto* cluster = meshes->addComponent<LockLevelRounded>();
  e.runFrame();
  EXPECT_EQ(LockLevelRounded::Instance, cluster);
  meshes->setRotation(40);
  seconds(10);
  EXPECT_NEAR(meshes->rotation(), 0, 0.5);
}

}  // namespace
