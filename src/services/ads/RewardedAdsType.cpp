/*
 * Converts reward types to names and back through one table indexed by the enum's value, so a new
 * type needs its name at the matching place and a higher kRewardedAdsTypeCount.
 */
#include "services/ads/RewardedAdsType.h"

#include <charconv>

namespace {
constexpr std::string_view kNames[kRewardedAdsTypeCount] = {
    "GetLifes",      "GetGems",       "GetGoOn",     "AimBoost",    "SwitchBoost",   "TurnTableBall",
    "TurnTableLife", "BoosterAim",    "BoosterSwitch", "BoosterColor", "BoosterBomb", "BoosterLine",
    "BoosterUp",     "RewardedCoins", "CompleRewardCoins", "DoubleReward"};
}  // namespace

std::string_view RewardedAdsTypeName(RewardedAdsType type) {
  int i = static_cast<int>(type);
  return i >= 0 && i < kRewardedAdsTypeCount ? kNames[i] : std::string_view("?");
}

std::optional<RewardedAdsType> ParseRewardedAdsType(std::string_view text) {
  for (int i = 0; i < kRewardedAdsTypeCount; ++i)
    if (kNames[i] == text) return static_cast<RewardedAdsType>(i);
  int n = -1;
  // The number must fill the whole text and be in range: "7" gives BoosterAim, while "16", "-1",
  // "7x" and an empty text give nothing.
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (ec == std::errc() && end == text.data() + text.size() && n >= 0 && n < kRewardedAdsTypeCount)
    return static_cast<RewardedAdsType>(n);
  return std::nullopt;
}
