#pragma once
// Playing one level straight away, the program's default mode: `--level N` (and `--level-file PATH`)
// opens the game screen in a window, or, with --headless, runs it without one and writes the JSON
// report. `--scene NAME` opens another scene the same way; `--demo` lets the bot play a level headless
// and prints a short summary.
#include <optional>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/HeadlessShots.h"

struct LevelRunOptions {
  int level = 0;              // 0: the level last chosen ("OpenLevel"), else 1
  std::string scene = "game"; // the scene to open
  bool demo = false;          // bot play with a printed summary instead of the report
  std::string levelFile;      // a level text to play as level `level`
  bool untilIdle = false;     // run until the level waits for the player
  std::string report;         // where the JSON report goes ("" = standard output)
  ShotPlan shots;             // --shots and --bot
  AppOptions app;             // everything else on the command line
};

// True unless the command line asks for another mode (showcase, frame bench).
bool WantsLevelRun(const std::vector<std::string>& args);
// Splits off the level options and parses the rest as usual; nullopt with the reason on a bad line.
std::optional<LevelRunOptions> ParseLevelRun(const std::vector<std::string>& args, std::string& error);
// Runs the level as asked; returns the process exit code.
int RunLevel(const LevelRunOptions& options);
