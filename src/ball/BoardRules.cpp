/*
 * Pure functions over cells, colour kinds and counts, with no state between calls. The colour
 * tests work on the numeric values of BallColor, so renumbering that enum changes which balls
 * match.
 */
#include "ball/BoardRules.h"

#include "board/BoardTypes.h"

NeighbourList NeighbourCells(int r, int c) {
  NeighbourList out;
  auto rowOk = [](int row) { return row >= 0 && row < kMaxRow; };
  if (!rowOk(r)) return out;
  if (c - 1 >= 0) out.add(r, c - 1);
  // Cell (2,3) gives (2,2), (2,4), then columns 2 and 3 of rows 1 and 3; cell (3,3) takes columns
  // 3 and 4 of rows 2 and 4.
  if (c + 1 < kBoardColumns) out.add(r, c + 1);
  // Columns of the cells above and below: an odd row reaches c and c+1, an even row c-1 and c.
  int a = (r % 2 == 1) ? c : c - 1;
  int b = a + 1;
  for (int row : {r - 1, r + 1}) {
    if (!rowOk(row)) continue;
    if (a >= 0 && a < kBoardColumns) out.add(row, a);
    if (b >= 0 && b < kBoardColumns) out.add(row, b);
  }
  return out;
}

bool IsBubbleWithColor(BallColor bc) {
  int c = static_cast<int>(bc);
  return (c >= 1 && c <= 5) || (c >= 8 && c <= 12);
}

bool IsTwoColor(BallColor bc) {
  int c = static_cast<int>(bc);
  return c >= 33 && c <= 42;
}

std::pair<BallColor, BallColor> TwoColorParts(BallColor bc) {
  using B = BallColor;
  switch (bc) {
    case B::blueGreen: return {B::blue, B::green};
    case B::blueRed: return {B::blue, B::red};
    case B::blueViolet: return {B::blue, B::violet};
    case B::blueYellow: return {B::blue, B::yellow};
    case B::greenRed: return {B::green, B::red};
    case B::greenViolet: return {B::green, B::violet};
    case B::greenYellow: return {B::green, B::yellow};
    case B::redViolet: return {B::violet, B::red};
    case B::redYellow: return {B::yellow, B::red};
    case B::violetYellow: return {B::violet, B::yellow};
    default: return {B::none, B::none};
  }
}

BallColor TwoColorOther(BallColor bc, BallColor m) {
  auto [first, second] = TwoColorParts(bc);
  if (first == BallColor::none) return BallColor::none;
  if (m == first) return second;
  if (m == second) return first;
  return BallColor::none;
}

// The order of arguments matters for two-colour balls: blueRed as bc1 matches red as bc2, but not
// the other way round.
bool BubbleWithSameColor(BallColor bc1, BallColor bc2) {
  if (bc1 == bc2) return true;
  int a = static_cast<int>(bc1), b = static_cast<int>(bc2);
  // An animal's value is its plain colour plus 7, so kind 3 pairs with kind 10.
  if (a >= 1 && a <= 5 && b == a + 7) return true;
  if (b >= 1 && b <= 5 && a == b + 7) return true;
  if (b >= 1 && b <= 5 && IsTwoColor(bc1)) {
    auto [first, second] = TwoColorParts(bc1);
    return first == bc2 || second == bc2;
  }
  return false;
}

bool IsBlastKind(BallColor bc) { return bc == BallColor::line || bc == BallColor::bomb || bc == BallColor::up; }

// Larger sizes are tested first. Groups of 4, 6, 8 and 10 earn 50, 100, 170 and 260; below 4 there
// is no bonus.
int GroupBonus(int n) {
  if (n >= 10) return 50 * n - 240;
  if (n >= 8) return 40 * n - 150;
  if (n >= 6) return 30 * n - 80;
  if (n >= 4) return 20 * n - 30;
  return 0;
}

int ComboBonus(int comboCount) {
  if (comboCount >= 5) return 400;
  if (comboCount == 4) return 200;
  if (comboCount == 3) return 100;
  if (comboCount == 2) return 50;
  return 0;
}
