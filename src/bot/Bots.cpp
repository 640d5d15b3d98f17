#include "bot/Bots.h"

#include <optional>

#include "ball/DrawLine.h"
#include "ball/ball.h"
#include "board/BallCreator.h"
#include "bot/AimOptions.h"
#include "bot/BotBoard.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/render/Camera.h"
#include "play/GameObjects.h"
#include "play/SwitchButton.h"

namespace {
// Aims flatter than this are never valid (15 degrees above the horizontal).
constexpr float kSweepLimit = 74.5f;
constexpr float kSweepStep = 0.5f;
// Draws of the random bot before it falls back to the sweep.
constexpr int kRandomDraws = 64;
// Frames the swap may take.
constexpr int kSwapFrames = 120;

ball* ballOf(engine::GameObject* o) { return o ? o->getComponent<ball>() : nullptr; }

bool usesPreview(BallColor k) {
  return k == BallColor::line || k == BallColor::bomb || k == BallColor::up || k == BallColor::color;
}

// The best move of one ball over the sweep's aims, ties broken by the bot's own random numbers.
class Judge {
 public:
  Judge(engine::Engine& e, const std::vector<AimOption>& aims) : e_(e), aims_(aims) {}

  // The best aim for a ball of this kind; launcher says the ball is the one in the launcher (only it
  // can be previewed by the aim line). Empty when nothing can be judged.
  std::optional<std::pair<ShotForecast, BotMove>> best(const ball& shot, bool launcher, engine::Random& rng) {
    if (usesPreview(shot.ball_color) && !launcher) return std::nullopt;
    std::vector<std::optional<ShotForecast>> cache(BotBoard::kCells);
    std::vector<size_t> tied;
    ShotForecast top;
    for (size_t i = 0; i < aims_.size(); ++i) {
      const AimOption& a = aims_[i];
      auto& f = cache[a.row * 11 + a.col];
      if (!f) f = forecast(shot, a.row, a.col);
      if (tied.empty() || f->betterThan(top)) {
        top = *f;
        tied.assign(1, i);
      } else if (f->sameAs(top)) {
        tied.push_back(i);
      }
    }
    if (tied.empty()) return std::nullopt;
    // One cell among the best at random, then the middle angle of the aims that land there.
    const AimOption& pick = aims_[tied[rng.range(0, static_cast<int>(tied.size()))]];
    std::vector<size_t> same;
    for (size_t i : tied)
      if (aims_[i].row == pick.row && aims_[i].col == pick.col) same.push_back(i);
    const AimOption& a = aims_[same[same.size() / 2]];
    BotMove m;
    m.angle = a.angle;
    m.row = a.row;
    m.col = a.col;
    return std::make_pair(top, m);
  }

 private:
  ShotForecast forecast(const ball& shot, int row, int col) {
    if (!usesPreview(shot.ball_color)) return board_.forecast(row, col, shot.ball_color, shot.boost_type);
    // Power and colour balls: what the aim line's preview marks for the cell.
    std::vector<ball*> taken;
    if (DrawLine* line = DrawLine::Find(e_)) {
      line->ShowBoostEffectBalls(col, row);
      for (const BallRef& r : line->ballsEffectByBoost)
        if (ball* b = ballOf(r.get())) taken.push_back(b);
      line->UnmarkBoostEffectBalls();
    }
    return board_.forecastTaken(row, col, taken);
  }

  engine::Engine& e_;
  const std::vector<AimOption>& aims_;
  BotBoard board_;
};

BotMove moveOf(const AimOption& a) {
  BotMove m;
  m.angle = a.angle;
  m.row = a.row;
  m.col = a.col;
  return m;
}

class RandomBot : public BotStrategy {
 public:
  explicit RandomBot(uint64_t seed) : rng_(seed) {}
  BotMove choose(engine::Engine& e) override {
    AimOption a;
    for (int i = 0; i < kRandomDraws; ++i)
      if (AimAt(e, rng_.range(-kSweepLimit, kSweepLimit), a)) return moveOf(a);
    std::vector<AimOption> aims = AimOptions(e, AimSweep(kSweepStep, kSweepLimit));
    if (aims.empty()) return {};
    return moveOf(aims[rng_.range(0, static_cast<int>(aims.size()))]);
  }

 private:
  engine::Random rng_;
};

class GreedyBot : public BotStrategy {
 public:
  GreedyBot(uint64_t seed, bool swap) : rng_(seed), swap_(swap), sweep_(AimSweep(kSweepStep, kSweepLimit)) {}
  BotMove choose(engine::Engine& e) override {
    ball* first = ballOf(LauncherBall());
    if (!first) return {};
    std::vector<AimOption> aims = AimOptions(e, sweep_, &memo_);
    Judge judge(e, aims);
    auto mine = judge.best(*first, true, rng_);
    if (!mine) return {};
    if (!swap_ || !SwitchButton::SwapAllowed(e)) return mine->second;
    ball* second = ballOf(SecondBall());
    if (!second) return mine->second;
    auto next = judge.best(*second, false, rng_);
    if (!next || !next->first.betterThan(mine->first)) return mine->second;
    BotMove m = next->second;
    m.swap = true;
    return m;
  }

 private:
  engine::Random rng_;
  bool swap_;
  std::vector<float> sweep_;
  AimMemo memo_;  // the last sweep's paths, taken again where the board under them is the same
};
}  // namespace

const std::vector<std::string>& BotNames() {
  static const std::vector<std::string> names{"random", "greedy", "swap"};
  return names;
}

std::unique_ptr<BotStrategy> MakeBot(std::string_view name, uint64_t seed) {
  // The bot's numbers are its own, apart from the game's, so a strategy never shifts the board's draws.
  uint64_t own = seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull;
  if (name == "random") return std::make_unique<RandomBot>(own);
  if (name == "greedy") return std::make_unique<GreedyBot>(own, false);
  if (name == "swap") return std::make_unique<GreedyBot>(own, true);
  return nullptr;
}

bool TapSwap(engine::HeadlessRunner& runner) {
  engine::Engine& e = runner.engine();
  engine::GameObject* target = FindAny(e, "Change");
  engine::GameObject* before = LauncherBall();
  if (!target || !before) return false;
  engine::Vec2 p = target->position().xy();
  auto* cam = engine::Camera::main(e);
  engine::Vec2 screen = cam ? cam->worldToScreen(p, e.input().screenSize()) : p;
  runner.tap(screen);
  runner.runUntil([] { return !BallCreator::changing; }, kSwapFrames);
  return LauncherBall() != before;
}
