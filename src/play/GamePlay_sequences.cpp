// The win sequence (bonus balls for the moves left, the minimum reward, stars and best score) and
// the lose sequence (the "OutOfMoves" banner, then the continue offer).
#include <filesystem>

#include "ball/ball.h"
#include "board/BallCreator.h"
#include "board/Grid.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/prefs/Prefs.h"
#include "fx/SoundBase.h"
#include "level/LevelData.h"
#include "level/ResourceMgr.h"
#include "play/GameObjects.h"
#include "play/GamePlay.h"
#include "play/PlayServices.h"
#include "play/mainscript.h"

namespace {
void play(engine::AudioClip SoundBase::*clip) {
  // The clip is named by a pointer to member, so it is read from the current SoundBase only when
  // there is one.
  if (SoundBase* s = SoundBase::Instance) s->Play(s->*clip);
}

// How many refills in a row may leave the launcher empty before the bonus balls stop.
constexpr int kEmptyLauncherLimit = 5;
// Seconds the score must stand still, once every ball has gone, before it is the level's score.
constexpr double kScoreQuiet = 0.5;
// Longest the falls may take; a ball still about then (caught on the board) is taken away unscored.
constexpr double kFallLimit = 20;
}  // namespace

namespace {
// A level counts as present when either of its two possible paths holds a regular file.
bool levelExists(int number) {
  std::error_code ec;
  return std::filesystem::is_regular_file(ResourceMgr::DataPathLevelPath(number), ec) ||
         std::filesystem::is_regular_file(ResourceMgr::ResourceLevelPath(number), ec);
}
}  // namespace

engine::Routine GamePlay::FallsScored() {
  engine::Engine& e = engine();
  const double start = e.time().time;
  // Starts at the current time, so the score must stand still for the full quiet time even when no
  // ball is falling at the start.
  double quietSince = start;
  int last = mainscript::score;
  while (true) {
    const double now = e.time().time;
    if (mainscript::score != last) {
      last = mainscript::score;
      quietSince = now;
    }
    // Balls are recognised by the tag alone, so whatever should be waited for must carry "Ball".
    const bool falling = e.findWithTag("Ball") != nullptr;
    // Both conditions must hold: with the last score change at 3.0 s and the last ball gone at 3.2
    // s, the wait ends on the first frame from 3.5 s on.
    if (!falling && now - quietSince >= kScoreQuiet) {
      engine::Log::debug("[Game]Won: the falls scored within " + std::to_string(now - start) + " s");
      co_return;
    }
    if (now - start >= kFallLimit) {
      const std::vector<engine::GameObject*> balls = e.findAllWithTag("Ball");
      engine::Log::warning("[Game]Won: " + std::to_string(balls.size()) + " balls still falling after " +
                           std::to_string(int(kFallLimit)) + " s are taken away unscored");
      for (engine::GameObject* o : balls) {
        // Untagged first, so a later search for "Ball" does not find an object that is being
        // destroyed.
        o->setTag("Untagged");
        e.destroy(o);
      }
      co_return;
    }
    co_await engine::nextFrame();
  }
}

engine::Routine GamePlay::WinAction() {
  engine::Engine& e = engine();
  PlayServices& services = PlayServices::Instance();
  mainscript* m = mainscript::Instance;
  // Fixed here for the keys used at the end, which come many waits later.
  int level = m ? m->currentLevel : LevelData::whichlevel;

  if (services.playedLevel() == LevelData::whichlevel) services.reportLevelPassed(LevelData::whichlevel);

  // Set before the first wait, so another Win during the sequence is only stored by Transition.
  winStarted = true;
  services.addLife(1);
  if (m && m->WinEffect) m->WinEffect->setActive(true);
  if (m) m->setComboCount(-1);
  services.setBoostCombo(-1);
  SetActiveAt(e, "Canvas/TenMovesLeft", false);
  co_await engine::wait(1.0);

  for (auto* o : e.findAllWithTag("Ball"))
    if (auto* b = o->getComponent<ball>()) b->StartFall(0);
  // The side borders stop being triggers and become solid, which holds the bonus balls between
  // them.
  for (const char* side : {"LeftBorder", "RightBorder"})
    if (auto* border = e.find(side))
      for (auto* box : border->getComponents<engine::BoxCollider2D>()) box->setTrigger(false);
  // Listed before the first bonus ball is launched, so it names the board's own balls. They fall
  // after the bonus balls have been played; the "centerball" is left out.
  BallList boardBalls;
  if (engine::GameObject* container = e.find("-Ball"))
    for (auto& child : container->children())
      if (child->getComponent<ball>() && !child->compareTag("centerball")) boardBalls.push_back(child.get());
  BallCreator::changespeed = 0.2f;

  int emptyInARow = 0;
  // Each pass turns one move into one bonus ball, so three moves left give three balls, one every
  // 0.2 s while the launcher is filled in time.
  while (LevelData::LimitAmount() > 0 && m) {
    Grid* launcher = mainscript::SlotOf(m->boxCatapult);
    if (engine::GameObject* bonus = launcher ? launcher->Busy() : nullptr) {
      emptyInARow = 0;
      LevelData::SetLimitAmount(LevelData::LimitAmount() - 1);
      // The slot gives up the ball before it is moved, so the next pass cannot launch the same one
      // again.
      launcher->setBusy(nullptr);
      if (m->Balls) bonus->setParent(m->Balls, true);
      // The tag makes FallsScored wait for this ball.
      bonus->setTag("Ball");
      if (auto* b = bonus->getComponent<ball>()) {
        b->newBall = false;
        b->PushBallAFterWin();
      }
    } else if (++emptyInARow >= kEmptyLauncherLimit) {
      engine::Log::warning("[Game]Won: the launcher stays empty; the remaining moves give no bonus balls");
      break;
    }
    // Asks for the next ball in every pass, also after an empty one, and the wait gives it time to
    // arrive.
    m->startRoutine(m->NextBubblesCor(false));
    co_await engine::wait(BallCreator::changespeed);
  }

  // Seconds have passed since the list was made, so each ball is checked again: it may be gone,
  // destroyed or already falling.
  for (auto& ref : boardBalls)
    if (engine::GameObject* o = ref.get())
      if (auto* b = o->getComponent<ball>(); b && !b->Destroyed() && !b->falling) b->StartFall(0);
  co_await engine::wait(2.0);
  // The score is read only after this, because balls still falling can raise it.
  co_await FallsScored();

  if (mainscript::score < LevelData::star1) {
    // A win below the first star is lifted to at least that star. With stars at 1000 and 1300
    // there are 10 choices, and a draw of 4 gives 1040.
    int k = e.random().range(0, MinimumRewardChoices(LevelData::star1, LevelData::star2));
    mainscript::score = MinimumRewardScore(LevelData::star1, k);
    if (m) m->stars = 1;
  }
  co_await engine::wait(0.1);

  play(&SoundBase::newwin);
  engine::Prefs& prefs = engine::Prefs::global();
  // Read after the minimum reward, which may just have set it to 1.
  int stars = m ? m->stars : 1;
  // Stored only when higher, so replaying a level with fewer stars does not lower its best.
  if (prefs.getInt(StarsKey(level), 0) < stars) prefs.setInt(StarsKey(level), stars);
  // The win opens the next level, however this one was reached (the map, or --level): the furthest
  // level the player can open rises with it.
  if (int next = level + 1; prefs.getInt("MaxLevel", 0) < next && levelExists(next)) prefs.setInt("MaxLevel", next);
  breakrecord = false;
  // An equal score is no record.
  if (prefs.getInt(ScoreKey(level), 0) < mainscript::score) {
    prefs.setInt(ScoreKey(level), mainscript::score);
    breakrecord = true;
  }
  // Saved before the dialog opens, so the result is kept even if the player quits there.
  prefs.save();
  engine::Log::info("[Game]Won level " + std::to_string(level) + " score " + std::to_string(mainscript::score) +
                    " stars " + std::to_string(stars));
  SetActiveAt(e, "Canvas/YouWin", true);
  services.showResultDialog();
}

engine::Routine GamePlay::LoseAction() {
  engine::Engine& e = engine();
  play(&SoundBase::newpopupin);
  SetActiveAt(e, "Canvas/OutOfMoves", true);
  co_await engine::wait(1.5);
  SetActiveAt(e, "Canvas/OutOfMoves", false);
  // Read again after the banner's 1.5 s: if moves were added meanwhile, no offer is made and
  // nothing is reported.
  if (LevelData::LimitAmount() <= 0) {
    // The coin dialog is tried first; the other one opens only when it returns false.
    if (!PlayServices::Instance().popupGameOverCoinDialog()) PopupPreGameOverDialog();
    engine::Log::info("[Game]NoMoves");
    mainscript* m = mainscript::Instance;
    PlayServices::Instance().reportNoMoves(m ? m->currentLevel : LevelData::whichlevel);
  }
  co_await engine::wait(0.1);
}

void GamePlay::PopupPreGameOverDialog() { PlayServices::Instance().showPreGameOverDialog(); }
