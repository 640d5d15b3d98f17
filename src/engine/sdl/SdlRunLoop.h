#pragma once
// The desktop frame loop: logical frames at the engine's fixed step paced by the real clock, SDL
// events applied between them, and sleeping in the event queue until the next frame is due.
#include <cstdint>
#include <functional>

#include "engine/core/Engine.h"
#include "engine/sdl/SdlInput.h"

namespace engine {

class SdlRunLoop {
 public:
  SdlRunLoop(Engine& engine, SdlInput& input) : engine_(engine), input_(input) {}
  // Runs until the window closes, quit() is called, or maxFrames logical frames ran (0 = no limit);
  // afterFrame runs after each frame.
  void run(int64_t maxFrames = 0, const std::function<void()>& afterFrame = {});
  void quit() { quit_ = true; }

 private:
  Engine& engine_;
  SdlInput& input_;
  bool quit_ = false;
};

}  // namespace engine
