#pragma once
// The state of the level in play and the win and lose sequences.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "play/GameState.h"

namespace engine {
class FieldReader;
}

// What setting a state does, besides storing it.
enum class StateAction {
  None,              // nothing (the same state again)
  Store,             // the value is stored
  StartLose,         // stored, and the lose sequence starts
  StartWin,          // stored, and the win sequence starts (first Win only)
  StartWaitAfterClose,  // stored, and the wait routine (re)starts
  ShowPreTutorial,   // stored, and the banner is shown
};

// The outcome of a transition: the state kept and what happens.
struct StateTransition {
  GameState stored;
  StateAction action;
};

class GamePlay : public engine::Behaviour {
 public:
  static inline GamePlay* Instance = nullptr;
  GameState gameStatus = GameState::Playing;
  bool winStarted = false;                   // the win sequence has started
  static inline bool breakrecord = false;    // the last win beat the stored best score
  static inline bool luckfreeflag = false;
  std::string LuckFreeSprite;                // used by the result dialog
  std::string Luck3CoinSprite;

  // Reads the editor sprites.
  void readFields(engine::FieldReader& r);
  void awake() override;
  void onDestroy() override;

  // ---- game state
  // The state of the current holder (Playing when there is none).
  static GameState GameStatus();
  // Applies the transition rules on the current holder.
  static void setGameStatus(GameState v);
  // The transition rule: what setting v on a holder in state s (win started or not) does.
  static StateTransition Transition(GameState s, GameState v, bool winStarted);
  // Applies the transition rules on this holder.
  void applyState(GameState v);

  // ---- win and lose
  // The win sequence: life back, bonus balls, minimum reward, stars and best score.
  engine::Routine WinAction();
  // Waits until the falls after a win have all landed or left and the score has stopped rising.
  engine::Routine FallsScored();
  // The lose sequence: "OutOfMoves", then the continue offer.
  engine::Routine LoseAction();
  // Back to Playing 0.4 s later.
  engine::Routine WaitAfterClose();
  // Shows the launcher's "Change" and "FaSheParent" and the intro banner.
  void ShowPreTutorial();
  // Opens the pre-game-over dialog.
  void PopupPreGameOverDialog();
  // Does nothing.
  void ShowTutorial() {}

  // Number of values k may take in the minimum reward (k in 0 .. n-1; 1 when the range is empty).
  static int MinimumRewardChoices(int star1, int star2);
  // The raised score of a win below star1, for a draw k.
  static int MinimumRewardScore(int star1, int k) { return star1 + 10 * k; }
  // The preference key of a level's best star count ("Level.007.StarsCount").
  static std::string StarsKey(int level);
  // The preference key of a level's best score ("Score7").
  static std::string ScoreKey(int level);

 private:
  engine::RoutineHandle waitRoutine_;
};
