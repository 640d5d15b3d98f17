#include "ball/power/BlastCells.h"

#include "board/BoardTypes.h"

bool IsGridCell(int row, int col) { return row >= 0 && row < kMaxRow && col >= 0 && col < kBoardColumns; }

std::vector<GridCell> BombCells(int r, int c) {
  const bool odd = r % 2 == 1;
  // a, b: the two cells touching the bomb in the rows above and below; a2, b2: the next ones out.
  const int a = odd ? c : c - 1;
  const int b = odd ? c + 1 : c;
  const int a2 = odd ? c - 1 : c - 2;
  const int b2 = odd ? c + 2 : c + 1;
  const GridCell order[] = {
      {r, c - 1},     {r, c - 2},     {r, c + 1},     {r, c + 2},     {r - 1, a},  {r - 2, c - 1},
      {r - 1, b},     {r - 2, c + 1}, {r + 1, a},     {r + 2, c - 1}, {r + 1, b},  {r + 2, c + 1},
      {r - 2, c},     {r + 2, c},     {r - 1, a2},    {r - 1, b2},    {r + 1, a2}, {r + 1, b2},
  };
  std::vector<GridCell> out;
  for (const GridCell& cell : order)
    if (IsGridCell(cell.first, cell.second)) out.push_back(cell);
  return out;
}

std::vector<GridCell> UpCells(int r, int c) {
  std::vector<GridCell> out;
  for (int k = 1; k <= 5; ++k) {
    // Going up from an odd row, every other row is an even one, whose cell above lies one column right.
    const int e = (r % 2 == 1 && k % 2 == 1) ? 1 : 0;
    out.emplace_back(r - k, c + e);
  }
  return out;
}

std::vector<GridCell> LineCells(int r) {
  std::vector<GridCell> out;
  if (r < 0 || r >= kMaxRow) return out;
  for (int c = 0; c < kBoardColumns; ++c) out.emplace_back(r, c);
  return out;
}
