/*
 * Works out what a shot would pop and drop without touching the board. The constructor copies
 * pointers to the live balls, so a BotBoard describes the board only until its cells change. Both
 * forecasts mark the popped cells through leave() and hand over to settle(), which counts targets
 * and finds the balls left hanging. The const methods share mutable scratch members, so one object
 * can run only one forecast at a time.
 */
#include "bot/BotBoard.h"

#include <algorithm>
#include <cstdint>

#include "ball/BoardRules.h"
#include "ball/ball.h"
#include "board/BallCreator.h"
#include "level/LevelData.h"

namespace {
int idx(int r, int c) { return r * kBoardColumns + c; }

bool neverPops(BallColor k) { return k == BallColor::boss || k == BallColor::kill || k == BallColor::metal; }

// Every cell's neighbours as cell numbers, in the walk order of NeighbourCells, made once.
struct NeighbourTable {
  std::array<std::array<int16_t, 6>, BotBoard::kCells> cells{};
  std::array<uint8_t, BotBoard::kCells> count{};
  NeighbourTable() {
    for (int r = 0; r < kMaxRow; ++r)
      for (int c = 0; c < kBoardColumns; ++c) {
        int i = idx(r, c);
        for (auto [nr, nc] : NeighbourCells(r, c)) cells[i][count[i]++] = static_cast<int16_t>(idx(nr, nc));
      }
  }
};

const NeighbourTable& neighbours() {
  static const NeighbourTable table;
  return table;
}
}  // namespace

bool ShotForecast::betterThan(const ShotForecast& o) const {
  if (targets != o.targets) return targets > o.targets;
  if (cleared != o.cleared) return cleared > o.cleared;
  if (dropped != o.dropped) return dropped > o.dropped;
  if (group != o.group) return group > o.group;
  return row < o.row;
}

bool ShotForecast::sameAs(const ShotForecast& o) const {
  return targets == o.targets && cleared == o.cleared && dropped == o.dropped && group == o.group && row == o.row;
}

BotBoard::BotBoard() {
  for (int r = 0; r < kMaxRow; ++r)
    for (int c = 0; c < kBoardColumns; ++c)
      if (engine::GameObject* o = BallCreator::GetBallObject(r, c)) cells_[idx(r, c)] = o->getComponent<ball>();
}

ball* BotBoard::at(int r, int c) const {
  if (r < 0 || r >= kMaxRow || c < 0 || c >= kBoardColumns) return nullptr;
  return cells_[idx(r, c)];
}

ShotForecast BotBoard::forecast(int row, int col, BallColor k, int boostType) const {
  const NeighbourTable& nb = neighbours();
  ShotForecast f;
  f.row = row;
  const int shot = idx(row, col);
  // The cell's kind and chain as the resolution sees them once the shot has joined the grid.
  auto kindAt = [&](int i, bool& present, bool& chained) {
    // The shot is not in the copied cells, so its own cell is answered from k; the walk can then
    // start there.
    if (i == shot) {
      present = true;
      chained = false;
      return k;
    }
    ball* b = cells_[i];
    present = b != nullptr;
    chained = b && b->chainBall;
    return b ? b->ball_color : BallColor::none;
  };

  // The match walk from the shot cell.
  walked_.fill(0);
  inMatch_.fill(0);
  std::vector<int>& match = group_;
  match.clear();
  stack_.assign(1, shot);
  while (!stack_.empty()) {
    int i = stack_.back();
    stack_.pop_back();
    bool present = false, chained = false;
    BallColor kind = kindAt(i, present, chained);
    // Cells are marked when taken off the stack, not when pushed, so one cell may be stacked
    // several times; this test drops the repeats and the empty cells.
    if (!present || walked_[i]) continue;
    walked_[i] = 1;
    // A chained or differently coloured ball stops the walk here, while a ball of kind color joins
    // whatever the shot is and passes the walk on.
    if (chained || (kind != BallColor::color && !BubbleWithSameColor(kind, k))) continue;
    match.push_back(i);
    inMatch_[i] = 1;
    for (int n = 0; n < nb.count[i]; ++n) stack_.push_back(nb.cells[i][n]);
  }
  // Taken before dead and food neighbours are added, so group counts only the balls the walk
  // itself matched.
  int walkSize = static_cast<int>(match.size());

  // Dead neighbours join the match; food beside the shot is collected and pops the shot at once.
  bool food = false, kill = false;
  for (int n = 0; n < nb.count[shot]; ++n) {
    int i = nb.cells[shot][n];
    ball* b = cells_[i];
    if (!b) continue;
    if (b->ball_color == BallColor::kill) kill = true;
    bool dead = b->gameObject() && b->gameObject()->compareTag("dead");
    // The inMatch_ test keeps a ball the walk already found from being added twice, which could
    // lift a pair to the three needed for a match.
    if ((dead || b->ball_color == BallColor::food) && !inMatch_[i]) {
      match.push_back(i);
      inMatch_[i] = 1;
    }
    food = food || b->ball_color == BallColor::food;
  }
  // Chained balls never pop.
  std::erase_if(match, [&](int i) {
    ball* b = i == shot ? nullptr : cells_[i];
    return b && b->chainBall;
  });

  // The size includes the shot and any dead neighbours: a shot, one ball of its colour and one
  // dead ball make 3 and pop.
  bool isMatch = match.size() >= 3 || boostType > 0 || food;
  if (!isMatch) {
    f.group = walkSize;
    // Without a match, a kill ball beside the shot takes the shot alone, so it neither rests in
    // the top row nor costs a target there.
    if (kill) f.cleared = 1;
    if (LevelData::mode == ModeGame::Vertical && row == 0 && !kill) f.targets = -1;
    return f;
  }
  // Only the cells listed by the previous forecast are reset, so gone_ and goneList_ must change
  // together; a mark missing from the list would stay set.
  for (int i : goneList_) gone_[i] = 0;
  goneList_.clear();
  bool plain = static_cast<int>(k) >= 1 && static_cast<int>(k) <= 5;
  for (int i : match) {
    ball* b = i == shot ? nullptr : cells_[i];
    if (b) {
      if (neverPops(b->ball_color)) continue;
      // A two-colour ball turns into its other colour; glass loses its glass: both stay.
      if (plain && b->twoColorBall && TwoColorOther(b->ball_color, k) != BallColor::none) continue;
      if (b->glassBall && !b->shouldDestory) continue;
    }
    leave(i);
    ++f.cleared;
  }
  if (food) leave(shot);
  settle(row, col, f);
  return f;
}

ShotForecast BotBoard::forecastTaken(int row, int col, const std::vector<ball*>& taken) const {
  ShotForecast f;
  f.row = row;
  for (int i : goneList_) gone_[i] = 0;
  goneList_.clear();
  // The shot's cell goes first, so a listed ball with the same cell is skipped below and not
  // counted again.
  leave(idx(row, col));
  f.cleared = 1;
  for (ball* b : taken) {
    if (!b || b->chainBall || neverPops(b->ball_color)) continue;
    int r = b->layout_row, c = b->layout_col;
    if (r < 0 || r >= kMaxRow || c < 0 || c >= kBoardColumns || gone_[idx(r, c)]) continue;
    leave(idx(r, c));
    ++f.cleared;
  }
  settle(row, col, f);
  return f;
}

void BotBoard::leave(int cell) const {
  // Keeps goneList_ free of duplicates, so settle() counts each popped target once.
  if (gone_[cell]) return;
  gone_[cell] = 1;
  goneList_.push_back(cell);
}

void BotBoard::settle(int row, int col, ShotForecast& f) const {
  const NeighbourTable& nb = neighbours();
  const int shot = idx(row, col);
  // Targets among the balls that pop.
  for (int i : goneList_)
    if (cells_[i] && cells_[i]->isTarget) ++f.targets;
  bool shotStays = !gone_[shot];
  if (LevelData::mode == ModeGame::Vertical && row == 0 && shotStays) f.targets -= 1;
  // The shot's cell needs its own test because the copied cells may hold nothing there; a shot
  // that stays can hold up others or fall with them.
  auto present = [&](int i) { return !gone_[i] && (i == shot || cells_[i]); };

  // The connected walk from every remaining neighbour of a popped cell; groups without a top-row
  // ball fall.
  walked_.fill(0);
  // Only neighbours of a popped cell can have lost their support, so starting from these is
  // enough.
  for (int g : goneList_) {
    for (int n = 0; n < nb.count[g]; ++n) {
      int start = nb.cells[g][n];
      if (!present(start) || walked_[start]) continue;
      bool held = false;
      int dropped = 0, targets = 0;
      walked_[start] = 1;
      stack_.assign(1, start);
      while (!stack_.empty()) {
        int i = stack_.back();
        stack_.pop_back();
        ++dropped;
        // Cell numbers run row by row, so those below kBoardColumns are the top row. The walk goes
        // on after finding one: stopping early would leave part of the group unmarked, and a later
        // start could count it as fallen.
        held = held || i < kBoardColumns;
        ball* b = i == shot ? nullptr : cells_[i];
        if (b && b->isTarget) ++targets;
        for (int m = 0; m < nb.count[i]; ++m) {
          int j = nb.cells[i][m];
          if (!walked_[j] && present(j)) {
            // Marked when pushed, so each cell is stacked once and dropped is an exact count.
            walked_[j] = 1;
            stack_.push_back(j);
          }
        }
      }
      if (held) continue;
      f.dropped += dropped;
      // Dropped balls count as cleared too: 3 popped and 2 fallen give cleared 5 and dropped 2.
      f.cleared += dropped;
      f.targets += targets;
    }
  }
}
