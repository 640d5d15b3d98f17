#pragma once
// The rules of the board obstacles that are plain formulas: the kind a closing ball takes with its
// lids open or shut, the colour an ice ball takes from the ball that freed it, and where the boss
// mode adds new balls.
#include <functional>
#include <vector>

#include "level/BallColor.h"

namespace engine {
class Random;
}

// The kind of a closing ball after its lids were set: shut turns a plain colour into its closed
// kind (28..32); open turns a closed (28..32) or opened (63..67) kind back into its plain colour.
// Every other case keeps the kind.
BallColor CloseKindFor(BallColor kind, bool closeFlag);

// The colour an ice ball takes when the matched ball next to it had the kind freedBy: a plain
// colour gives itself, a baby animal in a coloured ball its colour; none means a random colour of
// those in play (a colour ball, say).
BallColor IceColorFor(BallColor freedBy);

// Seconds a cloud takes to fade: when the cloud ball itself is matched, and otherwise (a shot or a
// popped ball next to it).
inline constexpr float kCloudFadeMatched = 0.1f;
inline constexpr float kCloudFadeNearby = 1.0f;

// The boss mode adds balls after every fifth shot, unless the level is already won.
bool BossSpawnDue(int steps, bool won);

// The rows the boss mode may add balls to: rows holding 2..7 balls, lowest first (rowCount(r) is
// the number of balls in row r for r = rows-1 down to 0), without the topmost and then the lowest
// of them.
std::vector<int> BossSpawnRows(int rows, const std::function<int(int)>& rowCount);

// The empty cells of row r (columns 1..n-1, n = 11 on even rows, 10 on odd ones) where a new ball
// can hang: the last column, a cell with a ball on its left, or one with a ball on its right that
// touches some ball.
std::vector<int> BossSpawnColumns(int r, const std::function<bool(int, int)>& occupied,
                                  const std::function<bool(int, int)>& hasBallAround);

// A random index into a list of count entries that never picks the last entry of a longer list:
// 0 .. count-2, and 0 for a list of one.
int BossSpawnPick(int count, engine::Random& random);
