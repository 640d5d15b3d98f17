/*
 * Lowers the move limit and the upper star thresholds in LevelData as a level starts, using the
 * failure count kept in Prefs. EaseLevelStart does the arithmetic on plain values, and
 * FileValuesForFirstTry runs it backwards for a first try.
 */
#include "play/targets/LevelStartEasing.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "level/LevelData.h"

namespace {
std::string starsText(int s1, int s2, int s3) {
  return std::to_string(s1) + "," + std::to_string(s2) + "," + std::to_string(s3);
}

// The move limit before it is kept at 0 or above.
float easedLimit(float L0, int failures, int level) {
  // A limit of 40 with 3 failures on level 10 gives 40 - 10 + 6 = 36; from level 81 on a failure
  // returns one move, giving 33. Failures past the fifth add nothing.
  float L = L0 < 30 ? L0 - 5 : L0 - 10;
  if (failures > 0) L += static_cast<float>(std::min(failures, 5) * (level <= 80 ? 2 : 1));
  return L;
}

// Whole moves taken from the file's limit (0 when none were), which lower the upper thresholds.
int movesTaken(float L0, float L) {
  int whole0 = static_cast<int>(L0);
  return L < static_cast<float>(whole0) ? whole0 - static_cast<int>(L) : 0;
}
}  // namespace

LevelStartValues EaseLevelStart(const LevelStartValues& loaded, int failures, int level) {
  LevelStartValues v = loaded;
  float L = easedLimit(loaded.limit, failures, level);
  v.limit = std::max(L, 0.0f);
  // G comes from the unclamped L, so a limit of 3 still counts 5 moves taken although v.limit
  // stops at 0. star2 must be settled first because star3 is held 2000 above it.
  if (int G = movesTaken(loaded.limit, L); G > 0) {
    v.star2 = std::max(loaded.star2 - 200 * G, v.star1 + 2000);
    v.star3 = std::max(loaded.star3 - 375 * G, v.star2 + 2000);
  }
  return v;
}

LevelStartValues FileValuesForFirstTry(const LevelStartValues& seen) {
  LevelStartValues file = seen;
  file.star2 = std::max(seen.star2, seen.star1 + 2000);
  file.star3 = std::max(seen.star3, file.star2 + 2000);
  // A first try (no failures) takes the same moves whatever the level number.
  int G = movesTaken(seen.limit, easedLimit(seen.limit, 0, 1));
  file.star2 += 200 * G;
  file.star3 += 375 * G;
  return file;
}

std::string LevelFailKey(int level) { return "LevelFail" + std::to_string(level); }

// Expects freshly loaded values: a second call would ease the already eased limit again.
void ApplyLevelStartEasing(int level) {
  int failures = engine::Prefs::global().getInt(LevelFailKey(level), 0);
  LevelStartValues loaded{LevelData::LimitAmount(), LevelData::star1, LevelData::star2, LevelData::star3};
  LevelStartValues eased = EaseLevelStart(loaded, failures, level);
  LevelData::SetLimitAmount(eased.limit);
  engine::Log::info("[OldStar]" + starsText(loaded.star1, loaded.star2, loaded.star3));
  LevelData::star1 = eased.star1;
  LevelData::star2 = eased.star2;
  LevelData::star3 = eased.star3;
  engine::Log::info("[NewStar]" + starsText(eased.star1, eased.star2, eased.star3));
}
