#pragma once
// Playing one level straight away: `--level N` (and `--level-file PATH`) opens the game screen in a
// window, or, with --headless, runs it without one and writes the JSON report.
#include <optional>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/HeadlessShots.h"

struct LevelRunOptions {
  int level = 0;              // 0: not a level run
  std::string levelFile;      // a level text to play as level `level`
  bool untilIdle = false;     // run until the level waits for the player
  std::string report;         // where the JSON report goes ("" = standard output)
  ShotPlan shots;             // --shots and --bot
  AppOptions app;             // everything else on the command line
};

// True when the command line asks for a level run.
bool WantsLevelRun(const std::vector<std::string>& args);
// Splits off the level options and parses the rest as usual; nullopt with the reason on a bad line.
std::optional<LevelRunOptions> ParseLevelRun(const std::vector<std::string>& args, std::string& error);
// Runs the level as asked; returns the process exit code.
int RunLevel(const LevelRunOptions& options);
