#include "LevelGen.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "LevelLint.h"
#include "board/BoardGeometry.h"
#include "engine/core/Random.h"
#include "level/BallColor.h"
#include "level/LevelData.h"

namespace {

constexpr int kCols = LevelData::kCols;
constexpr int kRows = LevelData::kRows;
constexpr int kRoundedRows = 13;
using Map = std::array<int, LevelData::kCells>;

size_t at(int r, int c) { return static_cast<size_t>(r * kCols + c); }
bool exists(int r, int c) { return r >= 0 && r < kRows && BoardCellExists(r, c); }
// The cell mirrored about the board's middle.
int mirrorCol(int r, int c) { return (r % 2 == 0 ? kCols - 1 : kCols - 2) - c; }
// Distance from the middle column, the same for a cell and its mirror.
float fromMiddle(int r, int c) { return std::abs(c + (r % 2 ? 0.5f : 0.0f) - 5.0f); }
bool isPlain(int code) { return code >= 1 && code <= 5; }

// One mechanic: its name and the code it puts in place of a plain ball of colour b.
struct Mechanic {
  const char* name;
  int (*code)(int b, engine::Random& rng, const std::vector<int>& colours);
};

int twoColour(int b, engine::Random& rng, const std::vector<int>& colours) {
  // The ten two-colour kinds 33..42 in the order blue-green ... violet-yellow.
  int other = colours[static_cast<size_t>(rng.range(0, static_cast<int>(colours.size())))];
  if (other == b) other = b == 5 ? 1 : b + 1;
  int lo = std::min(b, other), hi = std::max(b, other);
  static constexpr std::array<int, 5> kStart{0, 33, 37, 40, 42};  // first kind with lo as first colour
  return kStart[static_cast<size_t>(lo)] + (hi - lo - 1);
}

const std::vector<Mechanic>& mechanics() {
  static const std::vector<Mechanic> list{
      {"random", [](int, engine::Random&, const std::vector<int>&) { return 6; }},
      {"kill", [](int, engine::Random&, const std::vector<int>&) { return 15; }},
      {"ice", [](int, engine::Random&, const std::vector<int>&) { return 16; }},
      {"metal", [](int, engine::Random&, const std::vector<int>&) { return 17; }},
      {"line", [](int, engine::Random&, const std::vector<int>&) { return 18; }},
      {"change", [](int, engine::Random&, const std::vector<int>&) { return 19; }},
      {"color", [](int, engine::Random&, const std::vector<int>&) { return 20; }},
      {"bomb", [](int, engine::Random&, const std::vector<int>&) { return 21; }},
      {"up", [](int, engine::Random&, const std::vector<int>&) { return 22; }},
      {"minus", [](int b, engine::Random&, const std::vector<int>&) { return 22 + b; }},
      {"close", [](int b, engine::Random&, const std::vector<int>&) { return 27 + b; }},
      {"twocolor", twoColour},
      {"add", [](int b, engine::Random&, const std::vector<int>&) { return 42 + b; }},
      {"chain", [](int b, engine::Random&, const std::vector<int>&) { return 47 + b; }},
      {"cloud", [](int b, engine::Random&, const std::vector<int>&) { return 57 + b; }},
      {"open", [](int b, engine::Random&, const std::vector<int>&) { return 62 + b; }},
      {"glass", [](int b, engine::Random&, const std::vector<int>&) { return 67 + b; }},
      {"dead", [](int, engine::Random&, const std::vector<int>&) { return 73; }},
  };
  return list;
}

const Mechanic* findMechanic(const std::string& name) {
  for (const Mechanic& m : mechanics())
    if (name == m.name) return &m;
  return nullptr;
}

// Sets a cell and its mirror.
void setPair(Map& map, int r, int c, int code) {
  if (!exists(r, c)) return;
  map[at(r, c)] = code;
  map[at(r, mirrorCol(r, c))] = code;
}

// The colour layout: which of the level's colours each cell of the body gets.
class Layout {
 public:
  Layout(engine::Random& rng, int rows, int colours) : rows_(rows), colours_(colours) {
    pattern_ = rng.range(0, 5);
    band_ = rng.range(1, 3);
    shift_ = rng.range(0, colours);
    int centres = std::max(4, rows * 2 / 3 + 3);
    for (int i = 0; i < centres; ++i)
      centres_.push_back({rng.range(0.0f, static_cast<float>(rows)), rng.range(0.0f, 5.5f), rng.range(0, colours)});
  }
  int colourAt(int r, int c) const {
    float d = fromMiddle(r, c);
    int id = static_cast<int>(d);
    switch (pattern_) {
      case 0: return (r / band_ + shift_) % colours_;                                            // stripes
      case 1: return ((r + id) / band_ + shift_) % colours_;                                     // chevrons
      case 2: return ((std::abs(r - rows_ / 2) + id) / band_ + shift_) % colours_;             // diamonds
      case 3: return (id / band_ + r / 3 + shift_) % colours_;                                   // columns
      default: {                                                                                 // clusters
        float best = 1e9f;
        int colour = 0;
        for (const Centre& k : centres_) {
          float dr = (k.row - r) * 0.866f, dc = k.fromMiddle - d;
          float dist = dr * dr + dc * dc;
          if (dist < best) best = dist, colour = k.colour;
        }
        return colour;
      }
    }
  }

 private:
  struct Centre {
    float row, fromMiddle;
    int colour;
  };
  int rows_, colours_;
  int pattern_ = 0, band_ = 1, shift_ = 0;
  std::vector<Centre> centres_;
};

// Which cells of the rows hold a ball: a full body, holes in mirrored pairs, and below a tall body
// chains of balls hanging down to the last row. Mode Rounded takes a round cluster instead.
std::vector<bool> shapeOf(engine::Random& rng, const GenOptions& o) {
  std::vector<bool> on(LevelData::kCells, false);
  if (o.mode == static_cast<int>(ModeGame::Rounded)) {
    float radius = o.rows / 2.0f;
    for (int r = 0; r < o.rows; ++r)
      for (int c = 0; c < kCols; ++c)
        if (exists(r, c)) {
          float dr = (r - (o.rows - 1) / 2.0f) * 0.866f, dc = c + (r % 2 ? 0.5f : 0.0f) - 5.0f;
          on[at(r, c)] = dr * dr + dc * dc <= radius * radius + 0.5f;
        }
    return on;
  }
  int body = o.rows <= 14 ? o.rows : std::max(10, o.rows * 11 / 20);
  std::vector<int> chains;  // columns (left half) the chains hang from
  int count = rng.range(1, 4);
  for (int i = 0; i < count; ++i) chains.push_back(rng.range(0, 6));
  for (int r = 0; r < o.rows; ++r)
    for (int c = 0; c <= 5; ++c) {
      if (!exists(r, c)) continue;
      bool keep = r < body;
      if (!keep)
        for (int k : chains) keep = keep || std::abs(fromMiddle(r, c) - fromMiddle(0, k)) <= 1.0f;
      if (keep && r > 0 && rng.value() < 0.07f) keep = false;
      on[at(r, c)] = keep;
      on[at(r, mirrorCol(r, c))] = keep;
    }
  return on;
}

// Mirrored pairs of cells holding plain balls, deepest half of the board first when `deep`.
std::vector<std::pair<int, int>> plainCells(const Map& map, int rows, bool deep) {
  std::vector<std::pair<int, int>> out;
  int from = deep ? rows / 2 : 1;
  for (int r = from; r < rows; ++r)
    for (int c = 0; c <= 5; ++c)
      if (exists(r, c) && isPlain(map[at(r, c)])) out.emplace_back(r, c);
  return out;
}

// Puts `count` codes (in mirrored pairs) on plain cells drawn from the list.
template <class CodeOf>
void sprinkle(Map& map, engine::Random& rng, std::vector<std::pair<int, int>> cells, int count, CodeOf codeOf) {
  for (int placedCount = 0; placedCount < count && !cells.empty(); placedCount += 2) {
    size_t i = static_cast<size_t>(rng.range(0, static_cast<int>(cells.size())));
    auto [r, c] = cells[i];
    cells.erase(cells.begin() + static_cast<long>(i));
    if (!isPlain(map[at(r, c)])) continue;
    setPair(map, r, c, codeOf(map[at(r, c)], r));
  }
}

void placeTargets(Map& map, engine::Random& rng, const GenOptions& o) {
  auto mode = static_cast<ModeGame>(o.mode);
  int many = std::clamp(2 + o.rows / 6, 2, 10);
  if (mode == ModeGame::Animals) sprinkle(map, rng, plainCells(map, o.rows, true), many, [](int b, int) { return 7 + b; });
  if (mode == ModeGame::Food) sprinkle(map, rng, plainCells(map, o.rows, true), many, [](int, int) { return 13; });
  bool fixedBoss = std::any_of(o.cells.begin(), o.cells.end(), [](const GenCell& c) { return c.code == 14; });
  if (mode == ModeGame::Boss && !fixedBoss) {
    int row = std::clamp(o.rows / 3, 2, std::max(2, o.rows - 2));
    map[at(row, 5)] = static_cast<int>(BallColor::boss);
    for (auto [r, c] : BossNeighbours(row, 5)) map[at(r, c)] = 0;
  }
}

// Fills empty cells from (r, c) straight up to the top row with the layout's colours, so that a
// fixed cell hangs.
void holdUp(Map& map, const Layout& layout, const std::vector<int>& colours, int r, int c) {
  while (r > 0) {
    // Cell c of an odd row hangs from cell c above it; cell c of an even row from cell c (or 9 at
    // the right edge) of the odd row above.
    if (r % 2 == 0) c = std::min(c, kCols - 2);
    --r;
    if (map[at(r, c)] == 0) map[at(r, c)] = colours[static_cast<size_t>(layout.colourAt(r, c))];
  }
}

int estimateMoves(const Map& map, int colours) {
  int balls = 0;
  for (int v : map) balls += v > 0 ? 1 : 0;
  return std::clamp(10 + balls / 7 + colours * 2, 15, 70);
}

int ballCount(const Map& map) {
  int balls = 0;
  for (int v : map) balls += v > 0 ? 1 : 0;
  return balls;
}

}  // namespace

const std::vector<std::string>& GenMechanicNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n;
    for (const Mechanic& m : mechanics()) n.push_back(m.name);
    return n;
  }();
  return names;
}

std::string GenOptionsProblem(const GenOptions& o) {
  if (o.mode < 0 || o.mode > 4) return "--mode takes 0 to 4";
  int most = o.mode == static_cast<int>(ModeGame::Rounded) ? kRoundedRows : kRows;
  if (o.rows < 4 || o.rows > most) return "--rows takes 4 to " + std::to_string(most) + " in this mode";
  if (o.colors < 1 || o.colors > LevelData::kMaxColors) return "--colors takes 1 to 5";
  for (const std::string& m : o.mechanics)
    if (!findMechanic(m)) return "unknown mechanic " + m;
  for (const GenCell& c : o.cells)
    if (!exists(c.row, c.col) || c.code < 0 || c.code >= kBallColorCount)
      return "--cell " + std::to_string(c.row) + "," + std::to_string(c.col) + " is not a cell with a ball kind";
  if (o.moves < 0) return "--moves takes a count";
  return "";
}

std::vector<int> GenerateMap(const GenOptions& o) {
  engine::Random rng(o.seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull);
  std::vector<int> palette{1, 2, 3, 4, 5};
  for (int i = 4; i > 0; --i) std::swap(palette[static_cast<size_t>(i)], palette[static_cast<size_t>(rng.range(0, i + 1))]);
  std::vector<int> colours(palette.begin(), palette.begin() + o.colors);
  Layout layout(rng, o.rows, o.colors);
  std::vector<bool> shape = shapeOf(rng, o);
  Map map{};
  for (int r = 0; r < o.rows; ++r)
    for (int c = 0; c < kCols; ++c)
      if (exists(r, c) && shape[at(r, c)]) map[at(r, c)] = colours[static_cast<size_t>(layout.colourAt(r, c))];
  placeTargets(map, rng, o);
  for (const std::string& name : o.mechanics) {
    const Mechanic* m = findMechanic(name);
    int count = name == "dead" ? 2 : rng.range(4, 9);
    if (name == "chain") {
      // A row of chains and, in it, the lock core that frees them.
      auto cells = plainCells(map, o.rows, false);
      if (cells.empty()) continue;
      int row = cells[static_cast<size_t>(rng.range(0, static_cast<int>(cells.size())))].first;
      for (int c = 0; c < kCols; ++c)
        if (exists(row, c) && isPlain(map[at(row, c)])) map[at(row, c)] = 47 + map[at(row, c)];
      int core = row % 2 ? 4 : 5;
      int& v = map[at(row, core)];
      if (v >= 48 && v <= 52) v += 5;
      else if (isPlain(v)) v += 52;
      continue;
    }
    sprinkle(map, rng, plainCells(map, o.rows, false), count, [&](int b, int) { return m->code(b, rng, colours); });
  }
  for (const GenCell& c : o.cells) {
    map[at(c.row, c.col)] = c.code;
    holdUp(map, layout, colours, c.row, c.col);
  }
  // The boss fills the cells around it itself.
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kCols; ++c)
      if (map[at(r, c)] == static_cast<int>(BallColor::boss))
        for (auto [nr, nc] : BossNeighbours(r, c)) map[at(nr, nc)] = 0;
  // What hangs from nothing would fall at the first shot: take it away.
  auto held = HeldCells(map);
  for (size_t i = 0; i < map.size(); ++i)
    if (map[i] > 0 && !held[i] && o.mode != static_cast<int>(ModeGame::Rounded)) map[i] = 0;
  // A top row with six free cells would be won at once.
  if (o.mode == static_cast<int>(ModeGame::Vertical))
    for (int c = 0; c < kCols; ++c)
      if (map[at(0, c)] == 0) map[at(0, c)] = colours[static_cast<size_t>(layout.colourAt(0, c))];
  return {map.begin(), map.end()};
}

std::string GenerateLevelText(const GenOptions& o) {
  std::vector<int> cells = GenerateMap(o);
  Map map{};
  std::copy(cells.begin(), cells.end(), map.begin());
  int moves = o.moves > 0 ? o.moves : estimateMoves(map, o.colors);
  int balls = ballCount(map);
  int star1 = std::max(1000, (balls * 25) / 100 * 100);
  std::ostringstream t;
  t << "MODE " << o.mode << "\nSIZE 11/70\nLIMIT 0/" << moves << "\nCOLOR LIMIT " << o.colors << "\nSTARS " << star1
    << "/" << star1 * 2 << "/" << star1 * 3 << "\nBOOSTS 1/1/1/1/1/1\n";
  for (int r = 0; r < kRows; ++r) {
    for (int c = 0; c < kCols; ++c) t << (c ? " " : "") << map[at(r, c)];
    t << "\n";
  }
  return t.str();
}
