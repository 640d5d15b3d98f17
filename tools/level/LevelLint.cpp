/*
 * Finds the rules a level breaks by loading its text into the static LevelData model and walking
 * the map there. LintLevelText loads and hands over to LintLoadedLevel, which stops at playability
 * or header problems and otherwise checks the width, the moves, the cells, the targets and the
 * hanging balls. Hanging is decided by a flood fill from the top row; FilledCells and HeldCells
 * take the map as an argument, so the generator can use the same test on a map it is still
 * building.
 */
#include "LevelLint.h"

#include <array>
#include <deque>

#include "ball/BoardRules.h"
#include "board/BoardGeometry.h"
#include "level/LevelData.h"
#include "play/targets/LevelStartEasing.h"

namespace {

constexpr int kCols = LevelData::kCols;
constexpr int kRows = LevelData::kRows;
// Frees of the top row that win a level of mode Vertical.
constexpr int kTopTargets = 6;

int codeAt(int r, int c) { return LevelData::map[static_cast<size_t>(r * kCols + c)]; }
bool placed(int r, int c) { return BoardCellExists(r, c) && r < kRows; }
size_t at(int r, int c) { return static_cast<size_t>(r * kCols + c); }

// Spreads `seen` from the cells in todo through filled neighbours.
void spread(const std::array<bool, LevelData::kCells>& filled, std::array<bool, LevelData::kCells>& seen,
            std::deque<std::pair<int, int>>& todo) {
  while (!todo.empty()) {
    auto [r, c] = todo.front();
    todo.pop_front();
    for (auto [nr, nc] : NeighbourCells(r, c)) {
      // The row test comes first because at() of a row past the last would index outside the
      // arrays.
      if (nr >= kRows || !filled[at(nr, nc)] || seen[at(nr, nc)]) continue;
      // Marked when queued, not when taken out, so that no cell is queued twice. For the same
      // reason the caller marks its own start cells.
      seen[at(nr, nc)] = true;
      todo.emplace_back(nr, nc);
    }
  }
}

// Balls that hang from nothing fall at the first shot: one problem per loose group, at its first cell.
void lintHanging(std::vector<LevelProblem>& out) {
  auto filled = FilledCells(LevelData::map);
  auto held = HeldCells(LevelData::map);
  std::deque<std::pair<int, int>> todo;
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kCols; ++c) {
      if (!filled[at(r, c)] || held[at(r, c)]) continue;
      out.push_back({r, c, "this ball and the ones touching it hang from nothing: they fall at the first shot"});
      // From here held also means "already reported": marking the whole loose group makes the scan
      // pass over its other cells.
      held[at(r, c)] = true;
      todo.emplace_back(r, c);
      spread(filled, held, todo);
    }
}

void lintTargets(std::vector<LevelProblem>& out) {
  ModeGame mode = LevelData::mode;
  if (mode == ModeGame::Vertical) {
    int free = 0;
    for (int c = 0; c < kCols; ++c) free += codeAt(0, c) == 0 ? 1 : 0;
    // Of the 11 cells, five balls leave 6 free and are reported; six balls leave 5 and pass.
    if (free >= kTopTargets)
      out.push_back({0, 0, "the top row has " + std::to_string(free) + " free cells: the level is won before the first shot"});
    return;
  }
  int targets = 0;
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kCols; ++c)
      if (placed(r, c) && IsLevelTargetCode(mode, codeAt(r, c))) {
        ++targets;
        if (mode != ModeGame::Boss) continue;
        auto around = BossNeighbours(r, c);
        if (around.size() != 6 || r == 0)
          out.push_back({r, c, "the boss needs a cell on every side and a row above it"});
        for (auto [nr, nc] : around)
          if (nr < kRows && codeAt(nr, nc) != 0)
            out.push_back({nr, nc, "the boss fills this cell: leave it empty"});
      }
  // Mode Vertical has returned above, and mode Rounded is not asked for a target on the map.
  if (mode != ModeGame::Rounded && targets == 0) {
    const char* what = mode == ModeGame::Animals ? "baby animal (7 to 13)" : mode == ModeGame::Food ? "food (13)" : "boss (14)";
    out.push_back({-1, -1, std::string("no ") + what + " on the board: the target can never be reached"});
  }
}

}  // namespace

std::array<bool, LevelData::kCells> FilledCells(const std::array<int, LevelData::kCells>& map) {
  std::array<bool, LevelData::kCells> filled{};
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kCols; ++c) {
      int code = map[at(r, c)];
      if (!placed(r, c) || code <= 0) continue;
      filled[at(r, c)] = true;
      // The cells around a boss count as filled although their own codes are 0, so balls touching
      // them can hang from them.
      if (code == static_cast<int>(BallColor::boss))
        for (auto [nr, nc] : BossNeighbours(r, c))
          if (nr < kRows) filled[at(nr, nc)] = true;
    }
  return filled;
}

std::array<bool, LevelData::kCells> HeldCells(const std::array<int, LevelData::kCells>& map) {
  auto filled = FilledCells(map);
  std::array<bool, LevelData::kCells> held{};
  std::deque<std::pair<int, int>> todo;
  // Only filled cells of row 0 start the search; with an empty top row nothing is held.
  for (int c = 0; c < kCols; ++c)
    if (filled[at(0, c)]) {
      held[at(0, c)] = true;
      todo.emplace_back(0, c);
    }
  spread(filled, held, todo);
  return held;
}

std::vector<LevelProblem> LintLoadedLevel(const BallCreatorLevelReader& reader, int level) {
  std::vector<LevelProblem> out = UnplayableProblems();
  for (LevelProblem& p : HeaderProblems()) out.push_back(std::move(p));
  if (!out.empty()) return out;  // the rules below read a playable model
  if (reader.maxCols != kCols) out.push_back({-1, -1, "SIZE must give the width " + std::to_string(kCols)});
  // The limit is judged after the easing for this level number, not as the text gives it.
  LevelStartValues first = EaseLevelStart({LevelData::LimitAmount(), LevelData::star1, LevelData::star2, LevelData::star3}, 0, level);
  if (first.limit < kLeastMoves)
    out.push_back({-1, -1, "a first try plays with " + std::to_string(static_cast<int>(first.limit)) +
                               " moves (the level start takes some off): raise LIMIT"});
  int balls = 0;
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kCols; ++c) {
      if (codeAt(r, c) == 0) continue;
      // Such a value is not counted as a ball, so a map holding nothing else also gets the "no
      // ball" problem.
      if (!placed(r, c)) {
        out.push_back({r, c, "an odd row has 10 cells: this eleventh value is never placed"});
        continue;
      }
      ++balls;
    }
  if (balls == 0) out.push_back({-1, -1, "no ball on the board"});
  lintTargets(out);
  // A Rounded level is a cluster that need not reach the top row, so the hanging rule is not
  // applied to it.
  if (LevelData::mode != ModeGame::Rounded) lintHanging(out);
  return out;
}

LevelLoadResult LoadLevelText(const std::string& text, const std::string& source, BallCreatorLevelReader& reader) {
  // The model outlives a load, and one run can lint several files: without the reset, a text with
  // no STARS line could show the stars of the file before it.
  LevelData::map.fill(0);
  LevelData::mode = ModeGame::Vertical;
  LevelData::SetLimitAmount(0);
  LevelData::colors = 0;
  LevelData::star1 = LevelData::star2 = LevelData::star3 = 0;
  // Made anew for each load, so the result does not depend on which files were loaded earlier.
  engine::Random random(1);
  return reader.ProcessGameDataFromString(text, source, random);
}

std::vector<LevelProblem> LintLevelText(const std::string& text, const std::string& source, int level) {
  BallCreatorLevelReader reader;
  LevelLoadResult loaded = LoadLevelText(text, source, reader);
  if (!loaded) {
    // The reader names the source itself; the problem names it once.
    std::string why = loaded.error;
    // Both separators are two characters, hence the + 2: source "37.txt" and error "37.txt: bad
    // row" leave "bad row".
    if (why.starts_with(source + ", ")) why = why.substr(source.size() + 2);
    else if (why.starts_with(source + ": ")) why = why.substr(source.size() + 2);
    return {{-1, -1, why}};
  }
  return LintLoadedLevel(reader, level);
}
