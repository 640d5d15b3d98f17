#pragma once
// A whole level played by a strategy: the bot's moves fired through the pointer by the level runner's
// shots until the level ends, then the win sequence played out for the final score and stars.
#include <string>

#include "bot/BotSession.h"
#include "bot/Bots.h"

// How one play went.
struct BotRun {
  bool won = false;
  std::string state;      // the game state at the end
  int shots = 0;          // shots fired (refused ones not counted)
  int swaps = 0;          // swaps made before a shot
  int mispredicted = 0;   // shots that rested elsewhere than the bot expected
  int movesLeft = 0;      // moves left when the level ended
  int score = 0;          // the final score as the game keeps it
  int rawScore = 0;       // the same before a win's minimum reward raised it
  int stars = 0;          // stars of a win (0 for a loss)
  int targets = 0, totalTargets = 0;
  long frames = 0;        // frames the play took, start included
  std::string report;     // the headless report with the shots (when asked for)
};

// Plays the opened level to its end with the strategy.
BotRun PlayLevel(BotSession& session, BotStrategy& bot, bool withReport);
