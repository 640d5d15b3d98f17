#pragma once
// Plays runs of one level in parallel processes: each run is a forked child with its own engine (the
// game keeps class-wide state, so runs never share a process), seeded with its own seed, sending its
// result back through a pipe. The level's game screen is built once before the forks and each child
// seeds and runs its own copy, unless that build draws a random number (then each child builds its
// own after its seed). A child leaves its engine to the process's exit.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "bot/BotPlay.h"
#include "bot/BotSession.h"

// What to play.
struct SimJob {
  BotLevel level;
  std::string bot = "greedy";
  std::string assets;        // the game's assets folder
  bool reports = false;      // keep each run's headless report
  const engine::DocumentCache* documents = nullptr;  // the assets' scene and template files, parsed once
  bool shareScreen = true;   // forked runs begin on one game screen built before them (when its build drew no random number)
};

// One run's outcome.
struct SimResult {
  uint64_t seed = 0;
  bool ok = false;           // false: the child failed (error says why)
  std::string error;
  BotRun run;
  double seconds = 0;        // wall time of the play itself, start and end sequences included
};

// Called after each finished run with the runs done and the total.
using SimProgress = std::function<void(int done, int total)>;

// Plays `runs` runs with seeds seed, seed+1, ... in up to `jobs` processes at a time; results in seed
// order.
std::vector<SimResult> PlayRuns(const SimJob& job, int runs, uint64_t seed, int jobs, const SimProgress& progress);
// Plays one run in this process (what each child does).
SimResult PlayOne(const SimJob& job, uint64_t seed);
