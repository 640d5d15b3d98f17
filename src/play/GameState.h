#pragma once
// The state of a level in play. Only Playing (and WaitForTarget2 in mode Rounded) lets the player fire.
#include <optional>
#include <string_view>

enum class GameState : int {
  Playing = 0,         // the player may aim and shoot; win and lose are polled
  Highscore = 1,       // defined, never entered
  GameOver = 2,        // no moves left: the lose sequence runs
  Pause = 3,           // a boost dialog is open
  Win = 4,             // the target was reached: the win sequence runs
  WaitForPopup = 5,    // defined, never entered
  WaitAfterClose = 6,  // a dialog has just closed; play resumes after 0.4 s
  BlockedGame = 7,     // the screen is starting or the board is sliding; no shooting
  Tutorial = 8,        // entered only through the Tutorial transition rule
  PreTutorial = 9,     // the level is ready and its intro banner is shown
  WaitForTarget2 = 10, // mode Rounded: the centre-piece check is running
};

// The state's own name ("Playing", "BlockedGame", ...).
std::string_view GameStateName(GameState state);
// The state of a name, if it names one.
std::optional<GameState> GameStateFromName(std::string_view name);
