#pragma once
// The desktop frame loop: logical frames at the engine's fixed step paced by the real clock, SDL
// events applied between them (looked at once per frame, after sleeping until it is due). Once the
// picture has stayed the same for a while and nothing waits on the clock, the loop goes still: it
// sleeps until an input event, the engine's next timed wake, or a slow heartbeat, and then runs one
// frame covering the gap. In a browser the page's animation callback drives the same frames instead
// (the browser cannot be waited on): run() with no frame limit hands the loop to it and does not return.
#include <cstdint>
#include <functional>

#include "engine/core/Engine.h"
#include "engine/sdl/SdlInput.h"

namespace engine {

class SdlRenderSystem;

class SdlRunLoop {
 public:
  // Unchanged frames in a row before the loop goes still.
  static constexpr int kStillAfterFrames = 30;
  // Longest sleep while still: routines polling a condition and work handed over from other
  // threads are looked at this often.
  static constexpr double kStillHeartbeat = 0.25;
  // SDL's pump runs at least this often at full pace, even when the window system sent nothing
  // (pads plugged in, a quit signal), and on every frame this long after an event.
  static constexpr int kPumpEvery = 8;
  static constexpr int kPumpAfterEvent = 30;

  SdlRunLoop(Engine& engine, SdlInput& input) : engine_(engine), input_(input) {}
  // Runs until the window closes, quit() is called, or maxFrames logical frames ran (0 = no limit);
  // afterFrame runs after each frame.
  void run(int64_t maxFrames = 0, const std::function<void()>& afterFrame = {});
  void quit() { quit_ = true; }
  // Frames run after a still gap so far.
  int64_t stillFrames() const { return stillFrames_; }

 private:
  // Applies every queued event (SDL's pump first, when it may bring something); true when there was one.
  bool pumpEvents();
  // Waits for an event at most `seconds`; applies it; true when one came.
  bool waitEvent(double seconds);
  // After a frame: counts unchanged pictures and decides whether the loop may go still.
  void noteFrame(SdlRenderSystem* renderer, int64_t drawnBefore);
  // Runs one logical frame at real time t (one covering the gap since the last frame when afterGap),
  // then afterFrame and the stillness count.
  void frame(double t, bool afterGap, const std::function<void()>& afterFrame);
  // Hands the frames to the browser's animation callback (browser builds only).
  void runInBrowser(const std::function<void()>& afterFrame);
  // One animation callback: the events, then the frames now due (or one frame after a still gap).
  void browserTick();

  Engine& engine_;
  SdlInput& input_;
  bool quit_ = false;
  bool still_ = false;
  int unchanged_ = 0;
  int64_t stillFrames_ = 0;
  int sincePump_ = 0;
  int pumpAfterEvent_ = 0;
  // Real time of the last frame run.
  double last_ = 0;
  // The browser loop's state between callbacks.
  std::function<void()> browserAfterFrame_;
  double browserNext_ = 0;
};

}  // namespace engine
