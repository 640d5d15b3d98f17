// The lucky wheel on the real game screen: the draw's segment bounds, a moves prize of nothing that
// leaves the out-of-moves dialog open, and lives won up to the cap.
#include <gtest/gtest.h>

#include <memory>

#include "GameScreenTestSupport.h"
#include "app/ScriptTarget.h"
#include "economy/InitScript.h"
#include "engine/core/Random.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/ui/Text.h"
#include "level/LevelData.h"
#include "play/GameObjects.h"
#include "ui/bonus/BuyDone.h"
#include "ui/bonus/DailyBonusController.h"

namespace {

// Each test starts on a freshly built engine with level 2 open and 7 lives stored, one short of
// the cap of 8 that the lives test reaches. The prefs are written in the callback passed to
// openGame, and five frames run before the test body begins.
class Wheel : public ::testing::Test {
 protected:
  void SetUp() override {
    engine_ = std::make_unique<engine::Engine>();
    runner_ = std::make_unique<engine::HeadlessRunner>(*engine_);
    testsupport::openGame(*engine_, 2, std::nullopt, [] {
      engine::Prefs::global().setInt("Lauched", 1);
      engine::Prefs::global().setInt("Lifes", 7);
    });
    runner_->runFrames(5);
  }
  void TearDown() override {
    // The runner was built on a reference to the engine, so it goes first.
    runner_.reset();
    engine_.reset();
  }
  DailyBonusController& wheel() {
    return *FindAny(*engine_, "Canvas/LuckyBonus")->getComponent<DailyBonusController>();
  }
  // Seeds the game's random source so that the next spin draws the segment given.
  void drawNext(LuckType type, int segment) {
    // Tries each seed on a private generator, so the global one stays untouched until a match is
    // found. This holds only while the spin's first draw from the global source is the same
    // range(1, 100) call and nothing else draws in between.
    for (uint64_t seed = 1; seed < 10000; ++seed) {
      engine::Random probe(seed);
      if (wheel().Choose(type, probe.range(1.0f, 100.0f)) == segment) return engine::Random::global().setSeed(seed);
    }
    FAIL() << "no seed draws segment " << segment;
  }
  void spin() {
    std::string why;
    auto at = TapPointOf(*engine_, "Canvas/LuckyBonus/Image/Spin", why);
    ASSERT_TRUE(at) << why;
    runner_->tap(*at);
    runner_->runFrames(60 * 5);
  }
  // Hidden objects must be found too, since a closed wheel is expected to give false here.
  bool shown(const char* path) { return FindAny(*engine_, path)->activeSelf(); }

  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<engine::HeadlessRunner> runner_;
};

TEST_F(Wheel, ADrawWinsTheFirstSegmentWhoseBoundIsReached) {
  struct Case {
    LuckType type;
    float r;
    int segment;
  };
  // A bound belongs to its own segment: for coins 30 still lands on segment 0, while 30.5 passes
  // on to segment 1.
  const Case cases[] = {
      {LuckType::COIN, 1, 0},    {LuckType::COIN, 30, 0},  {LuckType::COIN, 30.5f, 1}, {LuckType::COIN, 82, 3},
      {LuckType::COIN, 100, 5},  {LuckType::MORE_BALL, 75, 4}, {LuckType::LIFE, 92.5f, 2}, {LuckType::LIFE, 100, 5},
  };
  for (const Case& c : cases) EXPECT_EQ(wheel().Choose(c.type, c.r), c.segment) << int(c.type) << " r=" << c.r;
  EXPECT_EQ(wheel().luckRewardDictionary.at(LuckType::COIN)[0], 3);
  EXPECT_EQ(wheel().luckRewardDictionary.at(LuckType::COIN)[1], 2);
  EXPECT_EQ(wheel().luckRewardDictionary.at(LuckType::LIFE)[5], 6);
  EXPECT_EQ(wheel().luckRewardDictionary.at(LuckType::MORE_BALL)[4], 0);
}

TEST_F(Wheel, NoMovesWonLeavesTheOutOfMovesDialogOpen) {
  // Segment 4 of MORE_BALL pays 0, so the limit set to 0 here must still be 0 after the spin.
  LevelData::SetLimitAmount(0);
  SetActiveAt(*engine_, "Canvas/MenuPreGameOver", true);
  ASSERT_TRUE(DailyBonusController::Show(*engine_, LuckType::MORE_BALL));
  drawNext(LuckType::MORE_BALL, 4);
  spin();
  EXPECT_FALSE(shown("Canvas/LuckyBonus"));
  EXPECT_TRUE(shown("Canvas/MenuPreGameOver"));
  EXPECT_EQ(LevelData::LimitAmount(), 0);
}

TEST_F(Wheel, LivesUpToTheCapShowFullLives) {
  ASSERT_TRUE(DailyBonusController::Show(*engine_, LuckType::LIFE));
  drawNext(LuckType::LIFE, 1);  // two lives, one missing
  spin();
  // 7 + 2 would make 9; the count stops at 8.
  EXPECT_EQ(InitScript::Lifes, 8);
  ASSERT_TRUE(shown("Canvas/BuyDone"));
  auto* text = FindAny(*engine_, "Canvas/BuyDone/Image/Description")->getComponent<engine::Text>();
  EXPECT_EQ(text->text, "Lives full!");
}

TEST_F(Wheel, AWheelHiddenMidSpinPaysItsPrizeAndTurnsAgainWhenShown) {
  const int start = InitScript::Gems;
  ASSERT_TRUE(DailyBonusController::Show(*engine_, LuckType::COIN));
  std::string why;
  runner_->tap(*TapPointOf(*engine_, "Canvas/LuckyBonus/Image/Spin", why));
  // Ten frames leave the wheel still turning, against the 300 that spin() allows for a whole turn.
  runner_->runFrames(10);
  ASSERT_TRUE(DailyBonusController::spined);
  // Read before the wheel is hidden, because the pending amount is back at 0 once prizes are paid.
  const int first = engine::Prefs::global().getInt("luck_pending_amount", 0);
  SetActiveAt(*engine_, "Canvas/LuckyBonus", false);
  ASSERT_TRUE(DailyBonusController::Show(*engine_, LuckType::COIN));
  // No frame runs between hiding and showing, so the payout and the reset must happen within those
  // two calls.
  EXPECT_FALSE(DailyBonusController::spined) << "the wheel is never left dead";
  EXPECT_EQ(InitScript::Gems, start + first) << "the first spin's prize";
  spin();
  // The second draw is not seeded to a chosen segment, so only a gain is checked, not its size.
  EXPECT_GT(InitScript::Gems, start + first);
  EXPECT_EQ(engine::Prefs::global().getInt("luck_pending_amount", 0), 0);
}

}  // namespace
