// What the finished videos pay on the game screen, and what they do once the player has left it.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "economy/InitScript.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/headless/HeadlessRunner.h"
#include "level/LevelData.h"
#include "play/GamePlay.h"
#include "play/boosts/BoostSpending.h"
#include "play/mainscript.h"
#include "services/ads/AdPayouts.h"
#include "services/ads/AdRewardController.h"

#include "GameScreenTestSupport.h"

namespace {

// Ends reward videos by hand on a running game screen and checks what each type pays. SetUp brings
// level 1 to Playing and swaps the result panel for a recorder that fills panels_, then watch()
// takes AdRewardController through one finished video. Boosts, coins and moves are reached through
// static state rather than the fixture, so each check compares with a value read shortly before
// the video.
class Payouts : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::openGame(engine_, 1);
    ASSERT_TRUE(runner_.runUntil([] { return GamePlay::Instance && GamePlay::GameStatus() == GameState::Playing; }, 900));
    SetResultPanel([this](BoostType k, int d, int c, int b) { panels_.emplace_back(k, d, c, b); });
  }
  // The recorder captures this, so it has to be taken out before the fixture is destroyed.
  void TearDown() override { SetResultPanel(nullptr); }
  // A video of the type, finished with its reward.
  void watch(RewardedAdsType type, int count = 1) {
    AdRewardController& c = AdRewardController::Instance();
    c.Offer(type, count);
    // The end is reported under the id that was just bound. Each call takes a fresh one, so the
    // first video of a test is 1001 and the second 1002.
    c.BindVideo(++video_);
    c.onShowRewardVideoEnd(video_);
  }

  engine::Engine engine_;
  engine::HeadlessRunner runner_{engine_};
  std::vector<std::tuple<BoostType, int, int, int>> panels_;
  std::uint64_t video_ = 1000;
};

TEST_F(Payouts, BoostVideosGiveOneBoostAndOfferToDoubleIt) {
  const std::pair<RewardedAdsType, BoostType> rows[] = {
      {RewardedAdsType::BoosterAim, BoostType::AimBoost},       {RewardedAdsType::BoosterSwitch, BoostType::SwitchBallsBoost},
      {RewardedAdsType::BoosterColor, BoostType::ColorBallBoost}, {RewardedAdsType::BoosterBomb, BoostType::BombBallBoost},
      {RewardedAdsType::BoosterLine, BoostType::LineBallBoost},  {RewardedAdsType::BoosterUp, BoostType::UpBallBoost},
  };
  for (auto [type, kind] : rows) {
    const int before = BoostCount(kind);
    // Cleared each round, so the single panel expected below can only come from this video.
    panels_.clear();
    watch(type);
    EXPECT_EQ(BoostCount(kind), before + 1) << RewardedAdsTypeName(type);
    ASSERT_EQ(panels_.size(), 1u);
    EXPECT_EQ(panels_[0], std::make_tuple(kind, 0, 1, 1)) << "the result panel with its double button";
  }
}

TEST_F(Payouts, DoublingPaysTheKindAndCountAgain) {
  AdRewardController& c = AdRewardController::Instance();
  const int gems = InitScript::Gems;
  // The offer carries just a type and a count. What gets doubled is read from doubleBoostType, so
  // it must be set before the video ends.
  c.doubleBoostType = BoostType::Coin;
  watch(RewardedAdsType::DoubleReward, 3);
  EXPECT_EQ(InitScript::Gems, gems + 3);

  const int bombs = BoostCount(BoostType::BombBallBoost);
  c.doubleBoostType = BoostType::BombBallBoost;
  watch(RewardedAdsType::DoubleReward, 2);
  EXPECT_EQ(BoostCount(BoostType::BombBallBoost), bombs + 2);

  const float moves = LevelData::LimitAmount();
  c.doubleBoostType = BoostType::AddBallsBoost;
  watch(RewardedAdsType::DoubleReward, 5);
  EXPECT_EQ(LevelData::LimitAmount(), moves + 5);
  EXPECT_EQ(GamePlay::GameStatus(), GameState::WaitAfterClose);

  const int coins = InitScript::Gems;
  panels_.clear();
  watch(RewardedAdsType::RewardedCoins);
  // watch() offered a count of 1 here, yet 2 coins are paid and the panel shows 2: the sum is not
  // the offered count.
  EXPECT_EQ(InitScript::Gems, coins + 2);
  ASSERT_EQ(panels_.size(), 1u) << "the shop's free coins are shown like every other reward";
  EXPECT_EQ(panels_[0], std::make_tuple(BoostType::Coin, 1, 2, 0));
}

TEST_F(Payouts, MovesDoubledAfterTheLevelWasLeftAreDroppedAndLogged) {
  int warnings = 0;
  int sink = engine::Log::addSink([&](const engine::LogRecord& r) {
    warnings += r.level == engine::LogLevel::Warning && r.message.find("[Ads]") != std::string::npos;
  });
  ASSERT_TRUE(engine_.scenes().loadNow("map", engine::LoadMode::Single));
  runner_.runFrames(2);
  // This is the precondition of the case: with the game screen's mainscript gone, there is no
  // running level to take the 5 moves.
  ASSERT_EQ(mainscript::Instance, nullptr);
  const float moves = LevelData::LimitAmount();
  AdRewardController::Instance().doubleBoostType = BoostType::AddBallsBoost;
  watch(RewardedAdsType::DoubleReward, 5);
  EXPECT_EQ(LevelData::LimitAmount(), moves);
  EXPECT_EQ(warnings, 1);
  const int gems = InitScript::Gems;
  watch(RewardedAdsType::CompleRewardCoins);  // the win dialog is gone: the coins still come
  EXPECT_EQ(InitScript::Gems, gems + 3);
  engine::Log::removeSink(sink);
}

}  // namespace
