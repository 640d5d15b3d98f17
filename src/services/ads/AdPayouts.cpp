/*
 * Turns a finished rewarded video into what the player receives. InstallAdPayouts gives
 * AdRewardController a function for each reward type handled here. BuyDoneRewardVideo and
 * BuyDoneDoubleVideo store an offer in that controller and then ask AdManager for a video. When
 * the video's finish is paid, the controller calls the matching row, which sets a level flag or
 * adds boosts, coins, lives or moves.
 */
#include "services/ads/AdPayouts.h"

#include <string>

#include "economy/InitScript.h"
#include "engine/core/Log.h"
#include "level/LevelData.h"
#include "play/GamePlay.h"
#include "play/boosts/BoostSpending.h"
#include "play/boosts/ResultPanel.h"
#include "play/mainscript.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdRewardController.h"
#include "services/analytics/AnalyticsReport.h"

namespace {
struct BoosterRow {
  RewardedAdsType type;
  BoostType kind;
};
// Pairs each shop video type with the boost it gives. BoosterVideoType in BoostShopVideo.cpp holds
// the same six pairs the other way round, so the two must change together.
constexpr BoosterRow kBoosters[] = {
    {RewardedAdsType::BoosterAim, BoostType::AimBoost},       {RewardedAdsType::BoosterSwitch, BoostType::SwitchBallsBoost},
    {RewardedAdsType::BoosterColor, BoostType::ColorBallBoost}, {RewardedAdsType::BoosterBomb, BoostType::BombBallBoost},
    {RewardedAdsType::BoosterLine, BoostType::LineBallBoost},  {RewardedAdsType::BoosterUp, BoostType::UpBallBoost},
};

// The profile of the screen, or null (logged) when the screen has none: the reward is then not paid.
InitScript* profile(const char* what) {
  if (InitScript::Instance) return InitScript::Instance;
  engine::Log::warning(std::string("[Ads] no player profile on this screen: ") + what + " not paid");
  return nullptr;
}
}  // namespace

bool BuyDoneRewardVideo(RewardedAdsType type) {
  // The offer is stored before the video is asked for, because BindVideo ties only what is pending
  // when the video starts.
  AdRewardController::Instance().Offer(type, 1);
  AdManager* ads = AdManager::Instance();
  return ads && ads->TryShowRewardVideo();
}

bool BuyDoneDoubleVideo(BoostType kind, int count) {
  AdRewardController& c = AdRewardController::Instance();
  c.Offer(RewardedAdsType::DoubleReward, count);
  // The stored item carries only a type and a count, so the kind is kept on the controller, where
  // the DoubleReward row reads it at payout.
  c.doubleBoostType = kind;
  AdManager* ads = AdManager::Instance();
  return ads && ads->TryShowRewardVideo();
}

void PayDouble(BoostType kind, int count) {
  const int k = static_cast<int>(kind);
  // Each value from 0 to UpBallBoost is treated as a boost, so the order of BoostType matters
  // here: a new kind placed inside that range would go to BuyBoost.
  if (k >= 0 && k <= static_cast<int>(BoostType::UpBallBoost)) {
    // The profile is tested first, so BuyBoost is not called without one.
    if (!profile("the doubled boost") || !BuyBoost(kind, count, 0)) engine::Log::warning("[Ads] doubled boost not added");
  } else if (kind == BoostType::AddBallsBoost) {
    // The moves belong to the level they were bought in: once the player has left it, nothing is left to add to.
    if (!mainscript::Instance || !GamePlay::Instance) {
      engine::Log::warning("[Ads] the level is no longer in play: the doubled moves are dropped");
      return;
    }
    // The count is added to the present limit: a limit of 10 and a count of 5 give 15.
    LevelData::SetLimitAmount(LevelData::LimitAmount() + static_cast<float>(count));
    mainscript::Instance->handleAddNewBalls(true);
    GamePlay::setGameStatus(GameState::WaitAfterClose);
  } else if (kind == BoostType::Coin) {
    if (InitScript* p = profile("the doubled coins")) p->AddGemsWithoutPanel(count);
  } else if (kind == BoostType::LIFE) {
    if (InitScript* p = profile("the doubled lives")) p->AddLife(count);
  }
}

// A second call replaces the rows instead of paying twice, because SetPayout keeps one function
// per type. After ResetForTests the rows are gone until this runs again.
void InstallAdPayouts() {
  AdRewardController& c = AdRewardController::Instance();
  c.SetReporter([](const std::string& event, const std::string& key, const std::string& value) {
    AnalyticsReport::FlurryLog(true, event, key, value);
  });
  c.SetPayout(RewardedAdsType::AimBoost, [](const AdRewardItem& item) {
    // The flag is the reward itself and is set first, so a subscriber to the event already sees it
    // on.
    LevelData::RewardAnim = true;
    AdRewardController::Instance().RaiseReward(item.type);
  });
  c.SetPayout(RewardedAdsType::SwitchBoost, [](const AdRewardItem& item) {
    LevelData::RewardSwitch = true;
    AdRewardController::Instance().RaiseReward(item.type);
  });
  for (const BoosterRow& row : kBoosters) {
    // The lambda keeps its own copy of the kind, since it runs long after this loop, when a video
    // finishes.
    const BoostType kind = row.kind;
    c.SetPayout(row.type, [kind](const AdRewardItem&) {
      // The result panel opens only after the boost was added; a missing profile or a BuyBoost
      // that returns false ends the payout here.
      if (!profile("the free boost") || !BuyBoost(kind, 1, 0)) return;
      ShowResultPanel(kind, 0, 1, 1);
    });
  }
  // Pays a fixed 2 coins and ignores the item, so the count given to Offer has no effect on this
  // type.
  c.SetPayout(RewardedAdsType::RewardedCoins, [](const AdRewardItem&) {
    constexpr int kVideoCoins = 2;
    InitScript* p = profile("the video coins");
    if (!p) return;
    p->AddGems(kVideoCoins, kVideoCoins, kVideoCoins);
    // Shown like every other reward: the "FREE COINS" panel, with nothing more to offer.
    ShowResultPanel(BoostType::Coin, 1, kVideoCoins, 0);
  });
  c.SetPayout(RewardedAdsType::DoubleReward, [](const AdRewardItem& item) {
    PayDouble(AdRewardController::Instance().doubleBoostType, item.count);
  });
}
