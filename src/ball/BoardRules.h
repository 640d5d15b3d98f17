#pragma once
// The rules of the board walks: which cells neighbour a cell in the offset rows, which kinds match a
// colour, the colours of a two-colour ball, and the bonus a popped group earns.
#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "level/BallColor.h"

// Up to six cells (row, col), kept in place: the board walks ask for them at every step.
class NeighbourList {
 public:
  using Cell = std::pair<int, int>;
  // Adds a cell at the end (at most six).
  void add(int r, int c) { cells_[n_++] = {r, c}; }
  const Cell* begin() const { return cells_.data(); }
  const Cell* end() const { return cells_.data() + n_; }
  // How many cells there are.
  std::size_t size() const { return n_; }
  // The cells as a list, for comparing.
  std::vector<Cell> list() const { return {begin(), end()}; }

 private:
  std::array<Cell, 6> cells_{};
  uint8_t n_ = 0;
};

// The existing neighbour cells (row, col) of (r, c) in walk order: left, right, then the two above
// and the two below (odd rows are shifted half a cell right). Columns 0..10 and rows 0..139 only.
NeighbourList NeighbourCells(int r, int c);

// Plain colours 1..5 and the baby animals in a coloured ball 8..12.
bool IsBubbleWithColor(BallColor bc);
// bc1 matches bc2, the colour being matched: the same kind, a plain colour and its animal (both
// ways), or a two-colour bc1 that contains the plain colour bc2.
bool BubbleWithSameColor(BallColor bc1, BallColor bc2);
// True for the two-colour kinds 33..42.
bool IsTwoColor(BallColor bc);
// The two colours of a two-colour kind, first one first; {none, none} for other kinds.
std::pair<BallColor, BallColor> TwoColorParts(BallColor bc);
// The colour a two-colour kind turns into when matched by the plain colour m (the other part);
// none when it does not contain m.
BallColor TwoColorOther(BallColor bc, BallColor m);
// True for the power kinds a shot fires at once: line, bomb, up.
bool IsBlastKind(BallColor bc);

// Points for popping a group of n balls at once.
int GroupBonus(int n);
// Points for the combo counter's value when a group pops.
int ComboBonus(int comboCount);
