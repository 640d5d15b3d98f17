/*
 * Translates between ball codes and names through one table whose index is the code.
 */
#include "board/BallColorNames.h"

#include <array>

namespace {
// The order must not change: 8 is "animalblue", 73 is "dead". Families with one member per colour
// run blue, green, red, violet, yellow, and the code ranges in BallCreator count on that.
constexpr std::array<std::string_view, kBallColorCount> kNames = {
    "none", "blue", "green", "red", "violet", "yellow", "random", "animal",
    "animalblue", "animalgreen", "animalred", "animalviolet", "animalyellow",
    "food", "boss", "kill", "ice", "metal", "line", "change", "color", "bomb", "up",
    "minusBlue", "minusGreen", "minusRed", "minusViolet", "minusYellow",
    "closeBlue", "closeGreen", "closeRed", "closeViolet", "closeYellow",
    "blueGreen", "blueRed", "blueViolet", "blueYellow", "greenRed", "greenViolet", "greenYellow",
    "redViolet", "redYellow", "violetYellow",
    "addBlue", "addGreen", "addRed", "addViolet", "addYellow",
    "chainBlue", "chainGreen", "chainRed", "chainViolet", "chainYellow",
    "lockBlue", "lockGreen", "lockRed", "lockViolet", "lockYellow",
    "cloudBlue", "cloudGreen", "cloudRed", "cloudViolet", "cloudYellow",
    "openBlue", "openGreen", "openRed", "openViolet", "openYellow",
    "glassBlue", "glassGreen", "glassRed", "glassViolet", "glassYellow",
    "dead"};
}  // namespace

std::string_view BallColorName(int code) {
  return code >= 0 && code < kBallColorCount ? kNames[code] : std::string_view{};
}

std::optional<BallColor> BallColorFromName(std::string_view name) {
  // The comparison is exact and minds upper and lower case. "none" is a hit and gives the kind
  // with code 0, not an empty answer.
  for (int i = 0; i < kBallColorCount; ++i)
    if (kNames[i] == name) return static_cast<BallColor>(i);
  return std::nullopt;
}
