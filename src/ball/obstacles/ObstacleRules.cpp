/*
 * Works purely on numbers: the board is read through the callbacks passed in and chance comes from
 * the given Random. For a boss spawn, SpawnBossModeBalls asks for the rows, picks one, then asks
 * for its columns and picks again.
 */
#include "ball/obstacles/ObstacleRules.h"

#include "engine/core/Random.h"

BallColor CloseKindFor(BallColor kind, bool closeFlag) {
  const int k = static_cast<int>(kind);
  if (closeFlag) return (k >= 1 && k <= 5) ? static_cast<BallColor>(k + 27) : kind;
  if (k >= 28 && k <= 32) return static_cast<BallColor>(k - 27);
  if (k >= 63 && k <= 67) return static_cast<BallColor>(k - 62);
  return kind;
}

BallColor IceColorFor(BallColor freedBy) {
  const int k = static_cast<int>(freedBy);
  if (k >= 1 && k <= 5) return freedBy;
  if (k >= 8 && k <= 12) return static_cast<BallColor>(k - 7);
  return BallColor::none;
}

bool BossSpawnDue(int steps, bool won) { return !won && steps % 5 == 0; }

std::vector<int> BossSpawnRows(int rows, const std::function<int(int)>& rowCount) {
  std::vector<int> out;
  for (int r = rows - 1; r >= 0; --r) {
    const int n = rowCount(r);
    if (n >= 2 && n <= 7) out.push_back(r);
  }
  // The list runs from high r to low, so this drops the smallest r and the next line the largest:
  // {9, 7, 4} leaves {7}, and one or two rows leave nothing.
  if (!out.empty()) out.pop_back();
  if (!out.empty()) out.erase(out.begin());
  return out;
}

std::vector<int> BossSpawnColumns(int r, const std::function<bool(int, int)>& occupied,
                                  const std::function<bool(int, int)>& hasBallAround) {
  std::vector<int> out;
  const int n = r % 2 == 0 ? 11 : 10;
  for (int x = 1; x <= n - 1; ++x) {
    if (occupied(r, x)) continue;
    // Testing the last column first keeps x + 1 within the row.
    if (x == n - 1 || occupied(r, x - 1) || (occupied(r, x + 1) && hasBallAround(r, x))) out.push_back(x);
  }
  return out;
}

int BossSpawnPick(int count, engine::Random& random) {
  if (count <= 1) return 0;
  return random.range(0, count - 1);
}
