/*
 * Maps boost kinds to their names and back, and answers small questions about a kind or the level.
 */
#include "play/boosts/BoostType.h"

#include <array>

#include "play/mainscript.h"

namespace {
// The order must follow the enum values. The names are also preference keys and bottom-bar object
// names, so renaming one loses its saved count.
constexpr std::array<std::string_view, kBoostTypeCount> kNames = {
    "AimBoost",  "SwitchBallsBoost", "ColorBallBoost", "BombBallBoost", "LineBallBoost", "UpBallBoost",
    "FullLifes", "AddBallsBoost",    "Coin",           "LifeLimit",     "GiftPacks",     "LIFE"};
}

std::string_view BoostName(BoostType type) {
  int i = static_cast<int>(type);
  return i >= 0 && i < kBoostTypeCount ? kNames[i] : std::string_view{};
}

std::optional<BoostType> BoostFromName(std::string_view name) {
  for (int i = 0; i < kBoostTypeCount; ++i)
    if (kNames[i] == name) return static_cast<BoostType>(i);
  return std::nullopt;
}

bool RecoloursLauncher(BoostType type) {
  return type == BoostType::ColorBallBoost || type == BoostType::BombBallBoost ||
         type == BoostType::LineBallBoost || type == BoostType::UpBallBoost;
}

// Without a level this is 0, which keeps the combo meter off.
int PlayedLevel() { return mainscript::Instance ? mainscript::Instance->currentLevel : 0; }
