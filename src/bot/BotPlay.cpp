#include "bot/BotPlay.h"

#include <nlohmann/json.hpp>

#include "app/HeadlessReport.h"
#include "app/HeadlessShots.h"
#include "engine/core/Engine.h"
#include "level/LevelData.h"
#include "play/GameObjects.h"
#include "play/GamePlay.h"
#include "play/mainscript.h"

namespace {
// The bot gives up after this many shots, or after this many refused shots in a row.
constexpr int kShotLimit = 1000;
constexpr int kRefusedLimit = 3;
// Frames the win sequence may take until its banner shows.
constexpr int kWinFrames = 60 * 60;

// Runs the win sequence until its banner shows; returns the score from before the minimum reward
// (the sequence raises a win below one star to a score just above it, once nothing is left flying).
int playWinSequence(engine::HeadlessRunner& runner) {
  engine::Engine& e = runner.engine();
  int prev = mainscript::score, raw = -1;
  engine::GameObject* banner = FindAny(e, "Canvas/YouWin");
  runner.runUntil([&] {
    int cur = mainscript::score;
    int s1 = LevelData::star1;
    if (cur != prev && prev < s1 && cur >= s1 && (cur - s1) % 10 == 0 &&
        cur - s1 < 10 * GamePlay::MinimumRewardChoices(s1, LevelData::star2) && e.findAllWithTag("Ball").empty())
      raw = prev;
    prev = cur;
    if (!banner) banner = FindAny(e, "Canvas/YouWin");
    return banner && banner->activeSelf();
  }, kWinFrames);
  return raw >= 0 ? raw : mainscript::score;
}
}  // namespace

BotRun PlayLevel(BotSession& session, BotStrategy& bot, bool withReport) {
  engine::HeadlessRunner& runner = session.runner();
  engine::Engine& e = session.engine();
  BotRun run;
  std::vector<ShotOutcome> shots;
  int refusedInARow = 0;
  for (int n = 0; n < kShotLimit && refusedInARow < kRefusedLimit; ++n) {
    WaitForBoard(runner);
    if (LevelOver() || !BoardIdle()) break;
    BotMove m = bot.choose(e);
    if (!m.any()) break;
    if (m.swap && TapSwap(runner)) {
      ++run.swaps;
      WaitForBoard(runner);
      if (LevelOver() || !BoardIdle()) break;
    }
    ShotOutcome s = FireShot(runner, m.angle);
    refusedInARow = s.refused ? refusedInARow + 1 : 0;
    if (!s.refused) {
      ++run.shots;
      if (s.row != m.row || s.col != m.col) ++run.mispredicted;
    }
    if (withReport) shots.push_back(s);
  }
  WaitForBoard(runner);
  run.movesLeft = static_cast<int>(LevelData::LimitAmount());
  run.won = GamePlay::GameStatus() == GameState::Win;
  run.rawScore = run.won ? playWinSequence(runner) : mainscript::score;
  run.state = std::string(GameStateName(GamePlay::GameStatus()));
  run.score = mainscript::score;
  mainscript* ms = mainscript::Instance;
  run.stars = run.won && ms ? ms->stars : 0;
  run.targets = ms ? ms->TargetCounter : 0;
  run.totalTargets = ms ? ms->TotalTargets : 0;
  run.frames = static_cast<long>(e.time().frameCount);
  if (withReport) {
    HeadlessReportInput in;
    in.level = session.level();
    in.seed = session.seed();
    in.screenWidth = runner.screen().x;
    in.screenHeight = runner.screen().y;
    auto j = nlohmann::ordered_json::parse(BuildHeadlessReport(e, in));
    j["shots"] = ShotsJson(shots);
    run.report = j.dump();
  }
  return run;
}
