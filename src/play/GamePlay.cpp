/*
 * Keeps the level's state and starts what a change of state brings with it. Transition decides
 * without touching anything, and applyState stores its result and carries out its action. The
 * static accessors reach the current holder through Instance, which awake sets and onDestroy
 * clears.
 */
#include "play/GamePlay.h"

#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/scene/FieldReader.h"
#include "play/GameObjects.h"

void GamePlay::readFields(engine::FieldReader& r) {
  LuckFreeSprite = r.sprite("LuckFreeSprite", LuckFreeSprite);
  Luck3CoinSprite = r.sprite("Luck3CoinSprite", Luck3CoinSprite);
}

void GamePlay::awake() {
  Instance = this;
  winStarted = false;
  engine().time().timeScale = 1;  // a level starts running, whatever the screen before left
}

void GamePlay::onDestroy() {
  // A newer holder may have taken over before this one is destroyed; its pointer must stay.
  if (Instance == this) Instance = nullptr;
}

GameState GamePlay::GameStatus() { return Instance ? Instance->gameStatus : GameState::Playing; }

void GamePlay::setGameStatus(GameState v) {
  if (Instance) Instance->applyState(v);
}

StateTransition GamePlay::Transition(GameState s, GameState v, bool winStarted) {
  // Setting the same state again does nothing, except that WaitAfterClose starts its wait anew.
  if (v == s) return {s, v == GameState::WaitAfterClose ? StateAction::StartWaitAfterClose : StateAction::None};
  switch (v) {
    case GameState::GameOver: return {v, StateAction::StartLose};
    // Once the win sequence has begun, a further Win is only stored, so the rewards are not given
    // twice.
    case GameState::Win: return {v, winStarted ? StateAction::Store : StateAction::StartWin};
    case GameState::WaitAfterClose: return {v, StateAction::StartWaitAfterClose};
    case GameState::Tutorial:
      // Tutorial is kept only when it comes from Playing. From another state, such as PreTutorial,
      // the stored value is Playing.
      return {s == GameState::Playing ? GameState::Tutorial : GameState::Playing, StateAction::Store};
    case GameState::PreTutorial:
      return {v, s != GameState::Playing ? StateAction::ShowPreTutorial : StateAction::Store};
    default: return {v, StateAction::Store};
  }
}

void GamePlay::applyState(GameState v) {
  StateTransition t = Transition(gameStatus, v, winStarted);
  // Stored before the action runs, so a routine started below already finds the new state.
  gameStatus = t.stored;
  switch (t.action) {
    case StateAction::None:
    case StateAction::Store: break;
    case StateAction::StartLose: startRoutine(LoseAction()); break;
    case StateAction::StartWin:
      SetActiveAt(engine(), "Canvas/BottomBar/AddTenBall", false);
      if (auto* change = FindAny(engine(), "Main Camera/Change"))
        if (auto* sw = change->find("Switch")) sw->setActive(false);
      startRoutine(WinAction());
      break;
    case StateAction::StartWaitAfterClose:
      // An earlier wait still running would set Playing too soon: restarted at 0.3 s, the old one
      // would end the new wait after only 0.1 s.
      stopRoutine(waitRoutine_);
      waitRoutine_ = startRoutine(WaitAfterClose());
      break;
    case StateAction::ShowPreTutorial: ShowPreTutorial(); break;
  }
}

engine::Routine GamePlay::WaitAfterClose() {
  co_await engine::wait(0.4);
  setGameStatus(GameState::Playing);
}

void GamePlay::ShowPreTutorial() {
  SetActiveAt(engine(), "Main Camera/Change", true);
  SetActiveAt(engine(), "Main Camera/FaSheParent", true);
  SetActiveAt(engine(), "Canvas/PreTutorial", true);
}

int GamePlay::MinimumRewardChoices(int star1, int star2) {
  // With stars at 1000 and 1300 there are 10 choices, so the raised score is between 1000 and
  // 1090. A gap under 30 or a negative one gives 1, which leaves only k = 0.
  int n = (star2 - star1) / 30;
  return n > 0 ? n : 1;
}

std::string GamePlay::StarsKey(int level) {
  char buf[48];
  // Padded to at least three digits; a longer number is printed whole.
  std::snprintf(buf, sizeof buf, "Level.%03d.StarsCount", level);
  return buf;
}

std::string GamePlay::ScoreKey(int level) { return "Score" + std::to_string(level); }
