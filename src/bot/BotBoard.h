#pragma once
// The bot's look at the board: a copy of the cells taken before a decision, and what a shot resting
// in a given cell would pop and drop, by the walks of the shot resolution (neighbour rule, colour
// rule, match walk, drop detection). Nothing on the board changes.
#include <array>
#include <vector>

#include "board/BoardTypes.h"
#include "level/BallColor.h"

class ball;

// What one shot would do.
struct ShotForecast {
  int targets = 0;   // target balls freed (a shot resting in a Vertical level's top row counts -1)
  int cleared = 0;   // balls leaving the board: popped (the shot ball included) and dropped
  int dropped = 0;   // of those, the balls that fall because nothing holds them up
  int group = 0;     // size of the same-colour group the shot joins when nothing pops
  int row = -1;      // landing row (smaller is higher)
  // Lexicographic order: targets, cleared, dropped, group, then higher landing.
  bool betterThan(const ShotForecast& o) const;
  bool sameAs(const ShotForecast& o) const;
};

class BotBoard {
 public:
  static constexpr int kCells = kMaxRow * kBoardColumns;

  // Copies the live board's cells.
  BotBoard();
  // The ball in a cell, or null (also outside the grid).
  ball* at(int r, int c) const;
  // A plain (or two-colour, dead, ...) shot of kind k and boost type resting at (row, col).
  ShotForecast forecast(int row, int col, BallColor k, int boostType) const;
  // A power or colour shot resting at (row, col) that takes the listed balls (as the aim line's
  // preview finds them); the shot ball goes too.
  ShotForecast forecastTaken(int row, int col, const std::vector<ball*>& taken) const;

 private:
  // Marks a cell as leaving the board (once), counting it in the list of cells gone.
  void leave(int cell) const;
  // Drop detection after the cells marked gone have left the board; the shot ball stands at
  // (row, col) unless it is gone too. Counts targets, and the dropped balls into dropped and cleared.
  void settle(int row, int col, ShotForecast& f) const;
  std::array<ball*, kCells> cells_{};
  // Scratch of one forecast, kept between forecasts so none of them allocates: cells gone (flag and
  // list), cells walked, and the walk's stack.
  mutable std::array<char, kCells> gone_{}, walked_{}, inMatch_{};
  mutable std::vector<int> goneList_, stack_, group_;
};
