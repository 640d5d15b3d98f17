// Pots: a falling ball that lands in one splashes, scores the pot's value and goes; at most three
// splash sounds play within 0.2 s.
#include <gtest/gtest.h>

#include "ball/ball.h"
#include "board/creatures/Pot.h"
#include "engine/core/Engine.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/ui/Text.h"
#include "fx/SoundBase.h"
#include "play/mainscript.h"

namespace {
// Builds a small board of sound player, controller and one pot worth 50, so that tests can call
// Splash directly or let physics drop something in.
class Pots : public ::testing::Test {
 protected:
  void SetUp() override {
    e_.addSystem<engine::PhysicsSystem>(e_);
    // Score and multiplier are static and outlive a test, so they are reset before each one.
    mainscript::score = 0;
    mainscript::doubleScore = 1;
    e_.createObject("Sound")->addComponent<SoundBase>();
    m_ = e_.createObject("Main Camera")->addComponent<mainscript>();
    engine::GameObject* potObject = e_.createObject("Pot1");
    potObject->setPosition({0, -6, 0});
    potObject->addComponent<engine::BoxCollider2D>()->setSize({2, 1});
    // As a trigger the pot reports what enters it without holding it up.
    potObject->getComponent<engine::BoxCollider2D>()->setTrigger(true);
    pot_ = potObject->addComponent<Pot>();
    pot_->score = 50;
    pot_->splashPrefab.clear();
    runner_.runFrames(1);  // the controller starts (score 0, multiplier 1)
  }
  int sounds() { return runner_.audio().count("newground"); }

  engine::Engine e_;
  // Built from e_, so it must stay declared after it.
  engine::HeadlessRunner runner_{e_};
  mainscript* m_ = nullptr;
  Pot* pot_ = nullptr;
};
}  // namespace

TEST_F(Pots, FourSplashesWithinTheWindowGiveFourScoresButThreeSounds) {
  // No frame runs between these calls, so all four fall at the same moment.
  for (int i = 0; i < 4; ++i) pot_->Splash({0.1f * i, -6, 0});
  EXPECT_EQ(mainscript::score, 200);
  EXPECT_EQ(sounds(), 3);
  runner_.runSeconds(0.1);
  pot_->Splash({0, -6, 0});
  EXPECT_EQ(sounds(), 3);
  // Now 0.25 s after the first four splashes and 0.15 s after the fifth. The four have left the
  // window, while the fifth still counts although it was silent, hence potSounds 1.
  runner_.runSeconds(0.15);
  EXPECT_EQ(m_->potSounds, 1);
  pot_->Splash({0, -6, 0});
  EXPECT_EQ(sounds(), 4);
  // Six splashes at 50 each: silent ones score as well.
  EXPECT_EQ(mainscript::score, 300);
}

TEST_F(Pots, AFallingBallLandsSplashesAndGoes) {
  engine::GameObject* b = e_.createObject("ball_hd");
  b->setPosition({0, -3, 0});
  b->setLayer(13);
  b->setTag("Ball");  // what a falling ball is tagged
  auto* col = b->addComponent<engine::CircleCollider2D>();
  col->setRadius(0.3f);
  // The component is present but disabled, so the physics body alone moves the ball.
  b->addComponent<ball>()->setEnabled(false);
  auto* body = b->addComponent<engine::Rigidbody2D>();
  body->setBodyType(engine::BodyType::Dynamic);
  // The handle turns null once the object is destroyed, while the plain pointer b would dangle.
  engine::Handle<engine::GameObject> ref = b;
  runner_.runUntil([&] { return !ref.get(); }, 240);
  EXPECT_EQ(ref.get(), nullptr);
  EXPECT_EQ(mainscript::score, 50);
  EXPECT_EQ(sounds(), 1);
}

TEST_F(Pots, OnlyBallsLandAndTheLabelShowsTheValue) {
  // It falls like the ball but has neither the tag nor the ball component, so it must survive and
  // score nothing.
  engine::GameObject* leaf = e_.createObject("leaf");
  leaf->setPosition({0, -4, 0});
  leaf->addComponent<engine::CircleCollider2D>()->setRadius(0.3f);
  leaf->addComponent<engine::Rigidbody2D>()->setBodyType(engine::BodyType::Dynamic);
  auto* label = e_.createObject("Label")->addComponent<engine::Text>();
  pot_->label = label;
  mainscript::doubleScore = 2;
  runner_.runSeconds(1.5);
  EXPECT_NE(e_.find("leaf"), nullptr);
  EXPECT_EQ(mainscript::score, 0);
  // The label shows the value after the multiplier, 50 * 2, while the score itself stays 0.
  EXPECT_EQ(label->text, "100");
}
