#pragma once
// What a loaded level must hold for the game to be able to play it, checked on the level model:
// a known mode, cell codes the game knows, a move limit that fills the launcher, a colour limit the
// colours can meet and three rising star thresholds. The level tools refuse a level that breaks one.
#include <string>
#include <vector>

// One broken rule: the cell it is found at (row and column of the level map, -1 for the whole level)
// and what is wrong.
struct LevelProblem {
  int row = -1;
  int col = -1;
  std::string message;

  // "SOURCE: row R, column C: MESSAGE" (or "SOURCE: MESSAGE" for the whole level).
  std::string describe(const std::string& source) const;
};

// The least move limit a level is played with: the launcher holds two balls.
inline constexpr int kLeastMoves = 2;

// The problems of the loaded level model that no play can get past: a mode outside 0..4, a cell
// code outside the game's ball kinds, a move limit below kLeastMoves.
std::vector<LevelProblem> UnplayableProblems();
// The rules of a level file beyond playability: a colour limit of 1 to 5 and three star thresholds
// above 0 that rise.
std::vector<LevelProblem> HeaderProblems();
