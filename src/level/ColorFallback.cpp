/*
 * Builds a palette without looking at any cell. Yellow and red take keys 0 and 1 whatever the
 * limit, and keys from 2 up come from random draws, so a limit of 4 adds two.
 */
#include "level/ColorFallback.h"

#include <string>

#include "level/LevelData.h"

namespace {

bool Present(BallColor c) {
  for (const auto& [k, v] : LevelData::colorsDict) {
    if (v == c) return true;
  }
  return false;
}

}  // namespace

LevelLoadResult ApplyColorFallback(std::string_view source, engine::Random& random) {
  if (LevelData::colors > LevelData::kMaxColors) {
    return LevelLoadResult::Fail(std::string(source) + ": COLOR LIMIT " + std::to_string(LevelData::colors) +
                                 " is above 5 (there are only five colours)");
  }
  constexpr BallColor kDrawn[3] = {BallColor::blue, BallColor::green, BallColor::violet};
  LevelData::colorsDict[0] = BallColor::yellow;
  LevelData::colorsDict[1] = BallColor::red;
  for (int i = 0; i < LevelData::colors - 2; ++i) {
    // Yellow is already present, so the loop draws at least once. Starting from an empty
    // dictionary, the limit of 5 leaves at most three keys for three colours, so an unused one
    // remains.
    BallColor candidate = BallColor::yellow;
    while (Present(candidate)) candidate = kDrawn[random.range(0, 3)];
    LevelData::colorsDict[i + 2] = candidate;
  }
  return LevelLoadResult::Ok();
}
