#pragma once
// A recording of a run as an input script: a header with the seed, the starting clock and the screen
// size, then every input event (and pause, resume, clock move, restart and still gap) stamped with
// the frame that applies it, and a last stamp at the frame the run ended. Played back with --input,
// it gives the same run.
#include <cstdint>
#include <string>

#include "engine/core/Input.h"

class InputRecorder {
 public:
  // A recording of a run started by `commandLine` (kept as a comment).
  InputRecorder(std::string path, const std::string& commandLine, uint64_t seed, int64_t clockUtc,
                engine::Vec2 screen);
  // A pointer or back event applied in `frame`.
  void event(int64_t frame, engine::Input::EventKind kind, engine::Vec2 screenPoint);
  // Another command (pause, resume, clock, restart, kill, idle) played at `frame`.
  void command(int64_t frame, const std::string& text);
  // Ends the recording at `frame` and writes the file; false with the reason.
  bool finish(int64_t frame, std::string& error);
  // The script so far.
  const std::string& text() const { return text_; }

 private:
  std::string path_;
  std::string text_;
};
