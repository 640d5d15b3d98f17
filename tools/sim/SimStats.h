#pragma once
// The summary of many runs of one level: pass rates, moves left on wins, score percentiles, stars,
// speed; as a table for people and as JSON for tools; and the star thresholds the wins suggest.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "SimPool.h"

struct LevelStats {
  std::string level;          // the number or the file
  std::string bot;
  int runs = 0;
  int failed = 0;             // runs that could not be played
  int wins = 0;
  double passRate = 0;        // wins / played runs
  double topPassRate = 0;     // wins among the best 10 % of runs (ranked by win, targets, score)
  int movesP10 = 0, movesP50 = 0, movesP90 = 0;   // moves left on wins
  int scoreP10 = 0, scoreP50 = 0, scoreP90 = 0;   // final score over all played runs
  int stars[4] = {0, 0, 0, 0};                    // runs ending with 0 (losses included), 1, 2, 3 stars
  double shotsPerSecond = 0;  // shots fired per second of a run's own time (one core)
  double playsPerSecond = 0;  // runs finished per wall second (all processes)
  double meanShots = 0;
  int mispredicted = 0;       // shots that rested elsewhere than the bot expected
  std::string firstError;     // the reason of the first failed run
};

// Percentile p (0..1) of values by nearest rank; 0 for none.
int Percentile(std::vector<int> values, double p);
// Sums up the runs of one level; wallSeconds is the time all of them took together.
LevelStats Summarise(const std::string& level, const std::string& bot, const std::vector<SimResult>& results,
                     double wallSeconds);
// The table of several levels, one row each, with a header.
std::string StatsTable(const std::vector<LevelStats>& levels);
// The same as JSON.
nlohmann::ordered_json StatsJson(const LevelStats& s);

// Star thresholds proposed from the winning runs (scores before the minimum reward): one star at the
// lowest winning score, two at the median, three at the 90th percentile, each at least 10 above the
// one before.
struct StarsProposal {
  bool ok = false;            // false without a win
  int star1 = 0, star2 = 0, star3 = 0;
  int wins = 0;
};
StarsProposal ProposeStars(const std::vector<SimResult>& results);
