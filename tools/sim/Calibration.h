#pragma once
// Calibration of a level by bot play: the move limit that makes the greedy bot's pass rate meet the
// level curve, then star thresholds from the wins at that limit.
//   1. Play the runs with a generous limit: each win tells how many moves that run needed.
//   2. The least first-try moves at which the intended share of runs wins, turned into the file's
//      limit (the level start takes some moves off).
//   3. Play the same seeds at that limit: the measured pass rate, and the thresholds from the wins.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "SimPool.h"
#include "SimStats.h"

// The pass rate the level curve asks of the greedy bot: falling slowly over the levels, in waves of
// ten that end with a hard level, the level after it easy.
double IntendedPassRate(int level);
// The least moves with which at least `rate` of the runs win, from runs that started with `most`
// moves (what each win spent is most minus the moves it had left); `most` when the runs cannot reach
// that rate.
int MovesForPassRate(const std::vector<SimResult>& generous, double rate, int most);
// The file limit whose first try plays with `moves` (at least kLeastMoves plus what the start takes).
int FileLimitForFirstTry(int moves, int level);

struct Calibration {
  int level = 0;
  double intended = 0;
  int fileLimit = 0;         // the LIMIT to write
  int firstTryMoves = 0;     // what a first try plays with
  LevelStats stats;          // of the runs at fileLimit
  StarsProposal stars;       // as a first try plays them
  std::array<int, 4> starsEarned{};  // runs that would end with 0..3 stars under those thresholds
  std::string text;          // the level text with LIMIT (and STARS when proposed) replaced
};

// Calibrates one level text played as `level`: runs per pass with seeds seed, seed+1, ...
Calibration CalibrateLevel(const SimJob& job, int level, int runs, uint64_t seed, int jobs);
// One level's entry of the calibration record (what the curve draws).
nlohmann::ordered_json CalibrationJson(const Calibration& c);
// Puts the entry into the record file (an array by level; created when missing); false with the reason.
bool UpdateRecord(const std::string& path, const nlohmann::ordered_json& entry, std::string& error);
// Reads the record file; an empty array when there is none.
nlohmann::ordered_json ReadRecord(const std::string& path, std::string& error);
