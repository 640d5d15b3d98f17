#pragma once
// Which cells the power balls take, on the offset grid of 140 rows by 11 columns (odd rows are
// shifted half a cell right): the bomb's two-cell radius, the up ball's five cells above it and
// the line ball's row.
#include <utility>
#include <vector>

// A grid cell as (row, column).
using GridCell = std::pair<int, int>;

// True for rows 0..139 and columns 0..10, the cells the board can be asked about.
bool IsGridCell(int row, int col);

// The 18 cells around a bomb at (r, c), in the order the blast visits them, cells outside the grid
// left out.
std::vector<GridCell> BombCells(int r, int c);

// The five cells above an up ball at (r, c), nearest first, whether or not they lie in the grid
// (the up effect travels through all of them; only those in the grid can hold a ball).
std::vector<GridCell> UpCells(int r, int c);

// The cells of row r, columns 0..10 (none for a row outside the grid).
std::vector<GridCell> LineCells(int r);
