#pragma once
// The level start easing: fewer moves than the level file gives, a few back for every failed
// attempt, and the two- and three-star thresholds lowered with the moves taken away.
#include <string>

// The move limit and the star thresholds of a level.
struct LevelStartValues {
  float limit = 0;
  int star1 = 0, star2 = 0, star3 = 0;
};

// The values a level plays with, from the loaded ones, the failures so far and the level number.
LevelStartValues EaseLevelStart(const LevelStartValues& loaded, int failures, int level);
// The thresholds a level file needs so that a first try plays with `seen` (its star1..star3; the
// two upper ones kept 2000 apart as the easing keeps them) under the file's move limit `seen.limit`.
LevelStartValues FileValuesForFirstTry(const LevelStartValues& seen);
// The preference key of a level's failure count ("LevelFail7").
std::string LevelFailKey(int level);
// Eases the loaded level model (move limit, star thresholds) by the failures stored for the level.
void ApplyLevelStartEasing(int level);
