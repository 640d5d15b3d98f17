#pragma once
// The kind of a ball and the cell code of a level map. The five plain colours come first and every
// coloured family repeats them in the order blue, green, red, violet, yellow.
#include <array>

enum class BallColor : int {
  none = 0,
  blue = 1, green = 2, red = 3, violet = 4, yellow = 5,
  random = 6,
  animal = 7,
  animalblue = 8, animalgreen = 9, animalred = 10, animalviolet = 11, animalyellow = 12,
  food = 13,
  boss = 14,
  kill = 15,
  ice = 16,
  metal = 17,
  line = 18,
  change = 19,
  color = 20,
  bomb = 21,
  up = 22,
  minusBlue = 23, minusGreen = 24, minusRed = 25, minusViolet = 26, minusYellow = 27,
  closeBlue = 28, closeGreen = 29, closeRed = 30, closeViolet = 31, closeYellow = 32,
  blueGreen = 33, blueRed = 34, blueViolet = 35, blueYellow = 36,
  greenRed = 37, greenViolet = 38, greenYellow = 39,
  redViolet = 40, redYellow = 41,
  violetYellow = 42,
  addBlue = 43, addGreen = 44, addRed = 45, addViolet = 46, addYellow = 47,
  chainBlue = 48, chainGreen = 49, chainRed = 50, chainViolet = 51, chainYellow = 52,
  lockBlue = 53, lockGreen = 54, lockRed = 55, lockViolet = 56, lockYellow = 57,
  cloudBlue = 58, cloudGreen = 59, cloudRed = 60, cloudViolet = 61, cloudYellow = 62,
  openBlue = 63, openGreen = 64, openRed = 65, openViolet = 66, openYellow = 67,
  glassBlue = 68, glassGreen = 69, glassRed = 70, glassViolet = 71, glassYellow = 72,
  dead = 73,
};

// Number of BallColor values (0 through 73).
inline constexpr int kBallColorCount = 74;

// The plain colours a cell code contributes to a level's colour set, in order (none, one or two);
// colour families give their base colour, two-colour balls their two colours.
struct CollectedColors {
  int count = 0;
  std::array<BallColor, 2> colors{};
};

// What the colour collector takes from a cell code; codes outside the table give nothing.
CollectedColors ColorsCollectedFrom(int code);

// True for the five plain colour codes 1 to 5.
constexpr bool IsPlainColor(int code) { return code >= 1 && code <= 5; }
