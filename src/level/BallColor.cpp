/*
 * Maps a cell code to the colours it adds to a level, by arithmetic for families of five and by a
 * table for the two-colour codes.
 */
#include "level/BallColor.h"

namespace {

constexpr BallColor kPlain[5] = {BallColor::blue, BallColor::green, BallColor::red, BallColor::violet,
                                 BallColor::yellow};

// The two colours of each two-colour code 33 to 42, first then second.
constexpr int kTwoColor[10][2] = {{1, 2}, {1, 3}, {1, 4}, {1, 5}, {2, 3},
                                  {2, 4}, {2, 5}, {3, 4}, {3, 5}, {4, 5}};

CollectedColors One(BallColor c) {
  CollectedColors out;
  out.count = 1;
  out.colors[0] = c;
  return out;
}

}  // namespace

CollectedColors ColorsCollectedFrom(int code) {
  if (IsPlainColor(code)) return One(static_cast<BallColor>(code));
  // Every fifth code repeats a colour: 30 gives (30 - 23) % 5 = 2, which is red.
  if (code >= 23 && code <= 32) return One(kPlain[(code - 23) % 5]);
  if (code >= 43 && code <= 67) return One(kPlain[(code - 43) % 5]);
  if (code >= 33 && code <= 42) {
    CollectedColors out;
    out.count = 2;
    // Code 40 reads row 7, {3, 4}: red and violet.
    out.colors[0] = static_cast<BallColor>(kTwoColor[code - 33][0]);
    out.colors[1] = static_cast<BallColor>(kTwoColor[code - 33][1]);
    return out;
  }
  // Codes in none of the ranges, such as 0, 7 or 68, leave the count at 0.
  return {};
}
