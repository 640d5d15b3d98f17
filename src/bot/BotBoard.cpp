#include "bot/BotBoard.h"

#include <algorithm>

#include "ball/BoardRules.h"
#include "ball/ball.h"
#include "board/BallCreator.h"
#include "level/LevelData.h"

namespace {
int idx(int r, int c) { return r * kBoardColumns + c; }

bool neverPops(BallColor k) { return k == BallColor::boss || k == BallColor::kill || k == BallColor::metal; }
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
  ShotForecast f;
  f.row = row;
  // The cell's kind and chain as the resolution sees them once the shot has joined the grid.
  auto kindAt = [&](int r, int c, bool& present, bool& chained) {
    if (r == row && c == col) {
      present = true;
      chained = false;
      return k;
    }
    ball* b = at(r, c);
    present = b != nullptr;
    chained = b && b->chainBall;
    return b ? b->ball_color : BallColor::none;
  };

  // The match walk from the shot cell.
  std::vector<char> walked(kCells, 0), inMatch(kCells, 0);
  std::vector<std::pair<int, int>> match, stack{{row, col}};
  while (!stack.empty()) {
    auto [r, c] = stack.back();
    stack.pop_back();
    bool present = false, chained = false;
    BallColor kind = kindAt(r, c, present, chained);
    if (!present || walked[idx(r, c)]) continue;
    walked[idx(r, c)] = 1;
    if (chained || (kind != BallColor::color && !BubbleWithSameColor(kind, k))) continue;
    match.emplace_back(r, c);
    inMatch[idx(r, c)] = 1;
    for (auto n : NeighbourCells(r, c)) stack.push_back(n);
  }
  int walkSize = static_cast<int>(match.size());

  // Dead neighbours join the match; food beside the shot is collected and pops the shot at once.
  bool food = false, kill = false;
  for (auto [r, c] : NeighbourCells(row, col)) {
    ball* b = at(r, c);
    if (!b) continue;
    if (b->ball_color == BallColor::kill) kill = true;
    bool dead = b->gameObject() && b->gameObject()->compareTag("dead");
    if ((dead || b->ball_color == BallColor::food) && !inMatch[idx(r, c)]) {
      match.emplace_back(r, c);
      inMatch[idx(r, c)] = 1;
    }
    food = food || b->ball_color == BallColor::food;
  }
  // Chained balls never pop.
  std::erase_if(match, [&](const std::pair<int, int>& p) {
    ball* b = (p.first == row && p.second == col) ? nullptr : at(p.first, p.second);
    return b && b->chainBall;
  });

  bool isMatch = match.size() >= 3 || boostType > 0 || food;
  std::vector<char> gone(kCells, 0);
  if (!isMatch) {
    f.group = walkSize;
    if (kill) {
      f.cleared = 1;
      gone[idx(row, col)] = 1;
    }
    if (LevelData::mode == ModeGame::Vertical && row == 0 && !kill) f.targets = -1;
    return f;
  }
  bool plain = static_cast<int>(k) >= 1 && static_cast<int>(k) <= 5;
  for (auto [r, c] : match) {
    ball* b = (r == row && c == col) ? nullptr : at(r, c);
    if (b) {
      if (neverPops(b->ball_color)) continue;
      // A two-colour ball turns into its other colour; glass loses its glass: both stay.
      if (plain && b->twoColorBall && TwoColorOther(b->ball_color, k) != BallColor::none) continue;
      if (b->glassBall && !b->shouldDestory) continue;
    }
    gone[idx(r, c)] = 1;
    ++f.cleared;
  }
  if (food) gone[idx(row, col)] = 1;
  settle(row, col, gone, f);
  return f;
}

ShotForecast BotBoard::forecastTaken(int row, int col, const std::vector<ball*>& taken) const {
  ShotForecast f;
  f.row = row;
  std::vector<char> gone(kCells, 0);
  gone[idx(row, col)] = 1;
  f.cleared = 1;
  for (ball* b : taken) {
    if (!b || b->chainBall || neverPops(b->ball_color)) continue;
    int r = b->layout_row, c = b->layout_col;
    if (r < 0 || r >= kMaxRow || c < 0 || c >= kBoardColumns || gone[idx(r, c)]) continue;
    gone[idx(r, c)] = 1;
    ++f.cleared;
  }
  settle(row, col, gone, f);
  return f;
}

void BotBoard::settle(int row, int col, std::vector<char>& gone, ShotForecast& f) const {
  // Targets among the balls that pop.
  for (int i = 0; i < kCells; ++i)
    if (gone[i] && cells_[i] && cells_[i]->isTarget) ++f.targets;
  bool shotStays = !gone[idx(row, col)];
  if (LevelData::mode == ModeGame::Vertical && row == 0 && shotStays) f.targets -= 1;
  auto present = [&](int r, int c) { return !gone[idx(r, c)] && ((r == row && c == col) || at(r, c)); };

  // The connected walk from every remaining neighbour of a popped cell; groups without a top-row
  // ball fall.
  std::vector<char> walked(kCells, 0);
  std::vector<std::pair<int, int>> group, stack;
  for (int i = 0; i < kCells; ++i) {
    if (!gone[i]) continue;
    for (auto start : NeighbourCells(i / kBoardColumns, i % kBoardColumns)) {
      if (!present(start.first, start.second) || walked[idx(start.first, start.second)]) continue;
      group.clear();
      bool held = false;
      stack.assign(1, start);
      while (!stack.empty()) {
        auto [r, c] = stack.back();
        stack.pop_back();
        if (!present(r, c) || walked[idx(r, c)]) continue;
        walked[idx(r, c)] = 1;
        group.emplace_back(r, c);
        held = held || r == 0;
        for (auto n : NeighbourCells(r, c)) stack.push_back(n);
      }
      if (held) continue;
      for (auto [r, c] : group) {
        ++f.dropped;
        ++f.cleared;
        ball* b = (r == row && c == col) ? nullptr : at(r, c);
        if (b && b->isTarget) ++f.targets;
      }
    }
  }
}
