/*
 * Plays shots by driving the pointer, so a shot passes through the game's own aiming and rules.
 * TakeShotOption turns an option into a ShotPlan, and RunShotPlan hands the listed angles, then
 * the bot's, to FireShot. FireShot waits for the board, presses, releases, waits again and derives
 * the result from what changed in ball count, moves and score. Game state is read from shared
 * statics such as BallCreator::checking, so the waits between the steps decide what a read means.
 */
#include "app/HeadlessShots.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <sstream>

#include "ball/AimRules.h"
#include "ball/DrawLine.h"
#include "ball/ball.h"
#include "board/BallColorNames.h"
#include "board/BallCreator.h"
#include "board/Grid.h"
#include "bot/Bots.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/render/Camera.h"
#include "level/LevelData.h"
#include "play/GameObjects.h"
#include "play/GamePlay.h"
#include "play/mainscript.h"
#include "tutorial/TutorialTap.h"

namespace {
// How far from the launcher the pointer is put, in world units.
constexpr float kAimDistance = 4;
// Frames to wait for the board to settle after a shot, and for the end sequences.
constexpr int kSettleFrames = 60 * 30;
// At most this many tutorials are tapped away in one wait (a dialog over a help page, say).
constexpr int kTutorialTaps = 4;
constexpr int kEndFrames = 60 * 60;
// The bot stops after this many shots whatever happens.
constexpr int kBotShotLimit = 1000;
// Frames without a score change after which a shot's points are all in.
constexpr int kScoreQuietFrames = 30;

engine::GameObject* launcherBall() {
  mainscript* m = mainscript::Instance;
  Grid* slot = m ? mainscript::SlotOf(m->boxCatapult) : nullptr;
  return slot ? slot->Busy() : nullptr;
}

int ballsOnBoard() {
  int n = 0;
  for (int r = 0; r < BallCreator::MAX_ROW; ++r)
    for (int c = 0; c < BallCreator::columns; ++c)
      if (BallCreator::GetBallObject(r, c)) ++n;
  return n;
}

// A real aim needs both a launcher and a main camera: without the first the world origin stands
// in, without the second the world point comes back unconverted.
engine::Vec2 screenPointFor(engine::HeadlessRunner& runner, float angle) {
  engine::Engine& e = runner.engine();
  mainscript* m = mainscript::Instance;
  engine::Vec2 L = m && m->boxCatapult ? m->boxCatapult->position().xy() : engine::Vec2{};
  engine::Vec2 P = AimPoint(L, angle, kAimDistance);
  auto* cam = engine::Camera::main(e);
  return cam ? cam->worldToScreen(P, e.input().screenSize()) : P;
}

void fillEnd(ShotOutcome& s) {
  s.level = mainscript::Instance ? mainscript::Instance->currentLevel : LevelData::whichlevel;
  s.score = mainscript::score;
  s.movesLeft = static_cast<int>(LevelData::LimitAmount());
  s.state = std::string(GameStateName(GamePlay::GameStatus()));
}

// The word must be a number to its last character: 12deg fails although from_chars reads the 12.
// from_chars also takes inf and nan, which the last test refuses.
bool parseAngle(std::string_view s, float& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size() && std::isfinite(out);
}

// The bot's sweep: straight up first, then alternately right and left in steps of 5 degrees.
std::vector<float> sweep() {
  std::vector<float> out{0};
  for (int a = 5; a <= 70; a += 5) {
    out.push_back(static_cast<float>(a));
    out.push_back(static_cast<float>(-a));
  }
  return out;
}
}  // namespace

// True means that args[i] was one of the two options, even when its value was bad, so the caller
// has to look at error as well.
bool TakeShotOption(const std::vector<std::string>& args, size_t& i, ShotPlan& plan, std::string& error) {
  const std::string& a = args[i];
  if (a != "--shots" && a != "--bot") return false;
  if (i + 1 >= args.size()) {
    error = a + " needs a value";
    return true;
  }
  const std::string& v = args[++i];
  if (a == "--bot") {
    const std::vector<std::string>& names = BotNames();
    if (v != "first-valid" && std::find(names.begin(), names.end(), v) == names.end()) {
      std::string known = "first-valid";
      for (const std::string& n : names) known += ", " + n;
      error = "--bot knows " + known + ", not '" + v + "'";
    }
    plan.bot = true;
    plan.botName = v;
    // The whole argument list is searched, so --seed may come before or after --bot. The last
    // well-formed seed wins; a malformed one leaves botSeed as it was.
    for (size_t k = 0; k + 1 < args.size(); ++k) {
      if (args[k] != "--seed") continue;
      const std::string& s = args[k + 1];
      uint64_t seed = 0;
      auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), seed);
      if (ec == std::errc() && p == s.data() + s.size()) plan.botSeed = seed;
    }
    return true;
  }
  std::istringstream in(v);
  std::string word;
  while (in >> word) {
    float angle = 0;
    if (!parseAngle(word, angle) || std::abs(angle) >= 90) {
      error = "--shots needs aim angles in degrees between -90 and 90, not '" + word + "'";
      return true;
    }
    plan.angles.push_back(angle);
  }
  if (plan.angles.empty()) error = "--shots needs at least one aim angle";
  return true;
}

bool BoardSettled() {
  mainscript* m = mainscript::Instance;
  if (!m || !m->started() || !BallCreator::Instance || !BallCreator::Instance->started()) return false;
  engine::GameObject* o = launcherBall();
  ball* b = o ? o->getComponent<ball>() : nullptr;
  return b && b->newBall && !BallCreator::checking && !BallCreator::changing && !m->newBall2;
}

bool BoardIdle() { return BoardSettled() && GamePlay::GameStatus() == GameState::Playing; }

// Needs no launcher ball, unlike BoardSettled, so a wait for either one can end on a level that
// loads no further ball. A Win or GameOver state is held back while checking is set.
bool LevelOver() {
  GameState s = GamePlay::GameStatus();
  return !BallCreator::checking && (s == GameState::Win || s == GameState::GameOver);
}

// A timeout ends the tapping as well. Every tap is followed by a new wait, so the longest case is
// five waits of 1800 frames.
bool WaitForBoard(engine::HeadlessRunner& runner) {
  bool settled = runner.runUntil([] { return BoardIdle() || LevelOver(); }, kSettleFrames);
  // A shown tutorial waits for the player's tap: it gets one, as a player would give it.
  for (int i = 0; i < kTutorialTaps && settled && !LevelOver(); ++i) {
    std::optional<engine::Vec2> at = ShownTutorialTapPoint(runner.engine());
    if (!at) break;
    runner.tap(*at);
    settled = runner.runUntil([] { return BoardIdle() || LevelOver(); }, kSettleFrames);
  }
  return settled;
}

ShotOutcome FireShot(engine::HeadlessRunner& runner, float angle) {
  ShotOutcome s;
  s.angle = angle;
  WaitForBoard(runner);
  engine::GameObject* o = launcherBall();
  ball* b = o ? o->getComponent<ball>() : nullptr;
  s.ball = b ? std::string(BallColorName(static_cast<int>(b->ball_color))) : "none";
  // Holds on to this ball, since the launcher slot can hold another one later; it is tested before
  // use because the ball may be gone.
  BallRef shot(o);
  int before = ballsOnBoard();
  float movesBefore = LevelData::LimitAmount();

  engine::Vec2 at = screenPointFor(runner, angle);
  runner.press(at);
  runner.runFrames(2);
  if (DrawLine* line = DrawLine::Find(runner.engine())) {
    s.aimRow = line->aimRow;
    s.aimCol = line->aimCol;
  }
  runner.release(at);
  runner.runFrames(1);

  b = shot ? shot->getComponent<ball>() : nullptr;
  // A fired shot is known by its changed move limit one frame after the release. An unchanged
  // limit means a refusal, and the result then keeps row and col at -1 and popped and dropped at
  // 0.
  s.refused = LevelData::LimitAmount() == movesBefore;
  if (s.refused) {
    fillEnd(s);
    return s;
  }
  if (b) {
    // Taken before the resolution, which can pop the landed ball; the row also decides below
    // whether this ball counts as added.
    s.row = b->layout_row;
    s.col = b->layout_col;
    s.rebounds = b->rebounds;
  }
  // The resolution, then the slide that ends with the next shot allowed.
  runner.runUntil([] { return !BallCreator::checking; }, kSettleFrames);
  int dropped = static_cast<int>(BallCreator::droppedBubbles.size());
  WaitForBoard(runner);
  // The staggered pops keep scoring after the board is free; the shot's score counts them all.
  int score = mainscript::score;
  // Any score change sets quiet back to 0: if the last points come in frame 10, the loop ends
  // after frame 40. The end of the level stops it at once, and n caps it at kSettleFrames.
  for (int quiet = 0, n = 0; quiet < kScoreQuietFrames && n < kSettleFrames && !LevelOver(); ++n) {
    runner.runFrames(1);
    quiet = mainscript::score == score ? quiet + 1 : 0;
    score = mainscript::score;
  }
  s.dropped = dropped;
  // With 40 balls before, one landed, 35 left and 2 dropped, 40 + 1 - 35 - 2 gives 4 popped, the
  // landed ball included.
  s.popped = before + (s.row >= 0 ? 1 : 0) - ballsOnBoard() - dropped;
  fillEnd(s);
  return s;
}

float FirstValidAngle(engine::HeadlessRunner& runner) {
  engine::Engine& e = runner.engine();
  DrawLine* line = DrawLine::Find(e);
  if (!line) return std::numeric_limits<float>::quiet_NaN();
  // Aim without firing: hold the pointer on each sweep angle and read the aim line.
  std::vector<float> angles = sweep();
  float chosen = std::numeric_limits<float>::quiet_NaN();
  // One press serves the whole sweep; after it the pointer just moves, because a release at an aim
  // point would fire.
  engine::Vec2 first = screenPointFor(runner, angles.front());
  runner.press(first);
  runner.runFrames(1);
  for (float a : angles) {
    runner.move(screenPointFor(runner, a));
    runner.runFrames(1);
    if (line->aimRow >= 0 && line->aimCol >= 0) {
      chosen = a;
      break;
    }
  }
  // Lift the finger over the interface-free top corner below the aim limit: nothing fires.
  mainscript* m = mainscript::Instance;
  engine::Vec2 L = m && m->boxCatapult ? m->boxCatapult->position().xy() : engine::Vec2{};
  auto* cam = engine::Camera::main(e);
  engine::Vec2 below{L.x, L.y - 1};
  runner.release(cam ? cam->worldToScreen(below, e.input().screenSize()) : below);
  runner.runFrames(1);
  return chosen;
}

std::vector<ShotOutcome> RunShotPlan(engine::HeadlessRunner& runner, const ShotPlan& plan) {
  std::vector<ShotOutcome> out;
  for (float a : plan.angles) {
    WaitForBoard(runner);
    if (LevelOver()) break;
    out.push_back(FireShot(runner, a));
  }
  if (plan.bot) {
    std::unique_ptr<BotStrategy> strategy;
    // Made once for the run, so the seed is not applied anew at each shot; a null strategy stands
    // for first-valid.
    if (plan.botName != "first-valid") strategy = MakeBot(plan.botName, plan.botSeed);
    int refusedInARow = 0;
    // A refused shot spends nothing, so the board stays the same and the bot could repeat it
    // endlessly; three in a row end the run.
    for (int n = 0; n < kBotShotLimit && refusedInARow < 3; ++n) {
      WaitForBoard(runner);
      if (LevelOver() || !BoardIdle()) break;
      float a = std::numeric_limits<float>::quiet_NaN();
      if (strategy) {
        BotMove m = strategy->choose(runner.engine());
        // The angle was chosen before the swap and is still used after it; the wait makes sure
        // that a ball is ready in the launcher first.
        if (m.any() && m.swap && TapSwap(runner)) {
          WaitForBoard(runner);
          if (LevelOver() || !BoardIdle()) break;
        }
        a = m.angle;
      } else {
        a = FirstValidAngle(runner);
      }
      if (std::isnan(a)) break;
      out.push_back(FireShot(runner, a));
      refusedInARow = out.back().refused ? refusedInARow + 1 : 0;
    }
  }
  // Let the end sequences play: the win banner or the lose sequence's offer.
  if (GamePlay::GameStatus() == GameState::Win) {
    runner.runUntil([&] {
      engine::GameObject* banner = FindAny(runner.engine(), "Canvas/YouWin");
      return banner && banner->activeSelf();
    }, kEndFrames);
  } else if (GamePlay::GameStatus() == GameState::GameOver) {
    runner.runSeconds(2);
  }
  return out;
}

// ordered_json keeps the keys in the order set here. landed is an array of row and column, [-1,
// -1] for a refused shot; the aim cell is not written.
nlohmann::ordered_json ShotsJson(const std::vector<ShotOutcome>& shots) {
  nlohmann::ordered_json arr = nlohmann::ordered_json::array();
  for (const ShotOutcome& s : shots) {
    nlohmann::ordered_json j;
    j["level"] = s.level;
    j["angle"] = s.angle;
    j["ball"] = s.ball;
    j["refused"] = s.refused;
    j["landed"] = {s.row, s.col};
    j["rebounds"] = s.rebounds;
    j["popped"] = s.popped;
    j["dropped"] = s.dropped;
    j["score"] = s.score;
    j["movesLeft"] = s.movesLeft;
    j["state"] = s.state;
    arr.push_back(j);
  }
  return arr;
}
