#pragma once
// The payout rows of the screens that exist: the pre-level aim and switch boosts, the boost shop's
// free boosts, the coin rewards and the result panel's doubling. The lucky-spin rows belong to the
// spin screens, which register them with one AdRewardController::SetPayout call each.
#include <functional>

#include "play/boosts/BoostType.h"
#include "play/boosts/ResultPanel.h"
#include "services/ads/RewardedAdsType.h"

// Registers the rows and the analytics of the payouts.
void InstallAdPayouts();

// The result panel's video buttons: "get this with a video" (the type set on the button) and
// "double it with a video" (the kind and count the panel shows). False when no video showed.
bool BuyDoneRewardVideo(RewardedAdsType type);
bool BuyDoneDoubleVideo(BoostType kind, int count);

// What the DoubleReward row pays for a kind and count: boosts and lives are added, coins added
// without a panel, moves added to the level in play (dropped, and logged, once the level is gone).
void PayDouble(BoostType kind, int count);
