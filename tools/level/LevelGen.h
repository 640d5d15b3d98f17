#pragma once
// The level generator: proposes a level text from patterns (a symmetric colour layout, clusters,
// hanging chains below a tall body, targets placed for the mode, the asked mechanics sprinkled in
// mirrored pairs) for a designer to edit. The same options give the same text.
#include <cstdint>
#include <string>
#include <vector>

// A cell the designer fixes: the generator puts the code there and keeps it hanging.
struct GenCell {
  int row = 0, col = 0, code = 0;
};

struct GenOptions {
  int mode = 0;                         // ModeGame value 0..4
  int rows = 12;                        // rows of the board, 1..70 (mode Rounded: at most 13)
  int colors = 3;                       // plain colours, 1..5
  uint64_t seed = 1;
  std::vector<std::string> mechanics;   // names of GenMechanicNames
  std::vector<GenCell> cells;           // fixed cells, placed last
  int moves = 0;                        // move limit; 0: an estimate from the board
};

// The mechanic names the generator knows, in help order.
const std::vector<std::string>& GenMechanicNames();
// What is wrong with the options, or "" when they can be generated.
std::string GenOptionsProblem(const GenOptions& o);
// The 70 rows of cell codes of a proposed level.
std::vector<int> GenerateMap(const GenOptions& o);
// The whole level text: header lines, then the 70 data rows.
std::string GenerateLevelText(const GenOptions& o);
