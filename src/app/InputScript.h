#pragma once
// Input scripts: a player's journey as text, one command a line ("#" starts a comment). The script
// runner plays each command through the same pointer and key path a player uses; recordings of a
// run are written in the same format, each event stamped with its frame ("@120 press 300 400").
// A word in double quotes may hold blanks: tap "Canvas/Scroll View/Viewport".
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

enum class ScriptOp {
  RunTo,        // "@F" alone: run until the frame count reaches F
  WaitFrames,   // wait N
  WaitSeconds,  // wait 2.5s (game seconds)
  UntilIdle,    // until idle
  TapPath,      // tap Canvas/MenuPlay/Play
  TapAt,        // tap X Y
  Press,        // press X Y
  Drag,         // drag X Y (the held pointer moves there)
  Release,      // release X Y
  Back,         // back
  Shoot,        // shoot DEG
  Bot,          // bot NAME
  ClockBy,      // clock +3600s / clock -60s
  ClockSet,     // clock 2027-02-28T09:00:00
  Pause,        // pause
  Resume,       // resume
  Restart,      // restart
  Kill,         // kill
  Report,       // report FILE
  Seed,         // seed N (header)
  Screen,       // screen WxH (header)
  Idle,         // idle 0.75s: one frame after a still gap (window recordings)
};

struct ScriptCommand {
  int line = 0;                        // 1-based line in the script
  ScriptOp op = ScriptOp::WaitFrames;
  std::optional<int64_t> atFrame;      // "@F": first run until the frame count reaches F
  int64_t whole = 0;                   // frames, clock seconds, UTC, seed, width
  int64_t whole2 = 0;                  // height
  double number = 0;                   // game seconds, degrees, gap seconds
  engine::Vec2 point{};                // screen pixels
  std::string text;                    // object path, bot name, report file
  std::string source;                  // the command as written (for messages)
};

// Header commands (seed, screen, clock at the top) take effect before the first screen opens.
bool IsHeaderCommand(const ScriptCommand& c);
// Parses a whole script; nullopt with "line N: reason" when a line is bad.
std::optional<std::vector<ScriptCommand>> ParseInputScript(std::string_view text, std::string& error);
// Reads and parses a script file; nullopt with the reason (a missing file, a bad line).
std::optional<std::vector<ScriptCommand>> LoadInputScript(const std::string& path, std::string& error);
