#pragma once
// A headless run that plays an input script (--input) or is recorded (--record): the game opens
// as the command line asks (after the script's seed, screen and clock header), the script plays,
// `restart` and `kill` start the app again in the same process on the same data folder, and the
// report is written at the end (and wherever the script asks).
#include "app/LevelRun.h"

// Exit code of a run whose script failed (bad line, missing object, a command that could not play).
inline constexpr int kScriptFailed = 3;

// Runs it; returns the process exit code.
int RunScriptedHeadless(const LevelRunOptions& options);
// The scene the app starts in when given nothing but a data folder (where a restart goes): the
// loading scene when the assets have one, else the scene a plain start opens.
std::string AppStartScene(const std::string& assets);
