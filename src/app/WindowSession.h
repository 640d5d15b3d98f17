#pragma once
// What a run in a window adds for checking it: --record writes every input event (and every frame
// the window ran after going still) as a replayable input script, --bot or --shots play through the
// window's own frames and input (the window closes when they are done), and --report writes the
// report when the window closes.
#include <functional>
#include <memory>
#include <vector>

#include "app/HeadlessShots.h"
#include "app/LevelRun.h"
#include "engine/core/Engine.h"
#include "engine/sdl/SdlInput.h"
#include "engine/sdl/SdlRunLoop.h"

class InputRecorder;

class WindowSession {
 public:
  // Starts the recording (when asked) of the screen just opened in the window.
  WindowSession(const LevelRunOptions& options, engine::Engine& engine, engine::SdlInput& input,
                engine::SdlRunLoop& loop);
  ~WindowSession();
  // After each frame the window loop ran.
  void afterFrame();
  // True when the run has shots or a bot to play.
  bool hasShots() const { return options_.shots.any(); }
  // Plays the shots or the bot in the window until the level ends or the window closes;
  // afterFrame runs after each frame (the window loop's own rules).
  void playShots(const std::function<void()>& afterFrame);
  // Writes the recording and the report; the process exit code.
  int finish();

 private:
  const LevelRunOptions& options_;
  engine::Engine& engine_;
  engine::SdlInput& input_;
  engine::SdlRunLoop& loop_;
  std::unique_ptr<InputRecorder> recorder_;
  std::vector<ShotOutcome> shots_;
  int64_t stillFrames_ = 0;
};
