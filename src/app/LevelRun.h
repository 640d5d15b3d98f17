#pragma once
// Playing one level straight away, the program's default mode: `--level N` (and `--level-file PATH`)
// opens the game screen in a window, or, with --headless, runs it without one and writes the JSON
// report. `--scene NAME` opens another scene the same way; `--demo` lets the bot play a level headless
// and prints a short summary.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/HeadlessShots.h"

namespace engine {
class Engine;
class HeadlessRunner;
}
class LevelStartCheck;

struct LevelRunOptions {
  int level = 0;              // 0: the level last chosen ("OpenLevel"), else 1
  std::string scene = "game";  // the scene to open (nothing asked for: "loading")
  bool demo = false;          // bot play with a printed summary instead of the report
  std::string levelFile;      // a level text to play as level `level`
  bool untilIdle = false;     // run until the level waits for the player
  std::string report;         // where the JSON report goes ("" = standard output)
  ShotPlan shots;             // --shots and --bot
  std::string input;          // --input: the input script to play (headless)
  std::string record;         // --record: where the recording of the run goes
  std::optional<int64_t> clock;  // --clock: the calendar's start in a headless run (UTC)
  std::string commandLine;    // the arguments as given (a recording names them)
  AppOptions app;             // everything else on the command line
};

// True unless the command line asks for another mode (showcase, frame bench).
bool WantsLevelRun(const std::vector<std::string>& args);
// Splits off the level options and parses the rest as usual; nullopt with the reason on a bad line.
std::optional<LevelRunOptions> ParseLevelRun(const std::vector<std::string>& args, std::string& error);
// The level waits for the player: banner gone, no slide, no shot being resolved.
bool LevelIdle(engine::Engine& engine);
// Frames a headless run may take to reach the point where the level waits for the player.
inline constexpr int kLevelIdleFrameLimit = 60 * 60;
// Opens the screen the options ask for (reading a level file); false with the reason when it cannot.
bool OpenLevelRunScreen(engine::Engine& engine, const LevelRunOptions& options, const std::string& assets,
                        std::string& message);
// On the game screen: runs frames until its level load ran; false (said on stderr, the failed level
// forgotten as `check` says) when the level cannot be played.
bool LevelStarted(engine::HeadlessRunner& runner, const LevelStartCheck& check, const LevelRunOptions& options);
// The calendar start of a headless run: --clock, else the fixed default.
int64_t HeadlessClockStart(const LevelRunOptions& options);
// Runs the level as asked; returns the process exit code.
int RunLevel(const LevelRunOptions& options);
