#pragma once
// The rules of the board walks: which cells neighbour a cell in the offset rows, which kinds match a
// colour, the colours of a two-colour ball, and the bonus a popped group earns.
#include <utility>
#include <vector>

#include "level/BallColor.h"

// The existing neighbour cells (row, col) of (r, c) in walk order: left, right, then the two above
// and the two below (odd rows are shifted half a cell right). Columns 0..10 and rows 0..139 only.
std::vector<std::pair<int, int>> NeighbourCells(int r, int c);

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
