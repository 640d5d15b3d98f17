#pragma once
// The kinds of boosts and shop items; each value's name is also its preference key.
#include <optional>
#include <string_view>

enum class BoostType {
  AimBoost = 0,
  SwitchBallsBoost = 1,
  ColorBallBoost = 2,
  BombBallBoost = 3,
  LineBallBoost = 4,
  UpBallBoost = 5,
  FullLifes = 6,
  AddBallsBoost = 7,
  Coin = 8,
  LifeLimit = 9,
  GiftPacks = 10,
  LIFE = 11,
};

inline constexpr int kBoostTypeCount = 12;

// The value's name ("AimBoost", "BombBallBoost", ...), also the preference key of the owned count.
std::string_view BoostName(BoostType type);
// The kind of a name, or nothing for a name no kind has.
std::optional<BoostType> BoostFromName(std::string_view name);
// True for the kinds that turn the launcher ball into a power ball (colour, bomb, line, up).
bool RecoloursLauncher(BoostType type);

// The number of the level on the game screen (0 off it).
int PlayedLevel();
