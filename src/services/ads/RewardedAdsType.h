#pragma once
// What a rewarded video pays, and the pending reward a video offer stores before the video shows.
#include <optional>
#include <string_view>

enum class RewardedAdsType {
  GetLifes = 0,
  GetGems = 1,
  GetGoOn = 2,
  AimBoost = 3,
  SwitchBoost = 4,
  TurnTableBall = 5,
  TurnTableLife = 6,
  BoosterAim = 7,
  BoosterSwitch = 8,
  BoosterColor = 9,
  BoosterBomb = 10,
  BoosterLine = 11,
  BoosterUp = 12,
  RewardedCoins = 13,
  CompleRewardCoins = 14,
  DoubleReward = 15,
};

inline constexpr int kRewardedAdsTypeCount = 16;

// The type's name as the game writes it ("BoosterAim").
std::string_view RewardedAdsTypeName(RewardedAdsType type);
// The type named by a text (a name or its number); empty for anything else.
std::optional<RewardedAdsType> ParseRewardedAdsType(std::string_view text);

// The pending reward: what a finished video pays, and how many.
struct AdRewardItem {
  int count = 1;
  RewardedAdsType type = RewardedAdsType::GetLifes;

  // A reward of the type and count.
  static AdRewardItem NewInstance(RewardedAdsType type, int count) { return {count, type}; }
};

// The argument of the reward event: which type was just paid.
struct RewardArgs {
  RewardedAdsType rewardedAdsType = RewardedAdsType::GetLifes;
};
