// The frame loop in a browser: the page's animation callback (about the display's refresh rate)
// runs the logical frames that are due at the engine's fixed step, so game time still moves in
// fixed steps whatever the display's rate; after a still gap it runs one frame covering the gap.
#include <SDL.h>
#include <emscripten/emscripten.h>

#include <algorithm>

#include "engine/sdl/SdlRunLoop.h"

namespace engine {

namespace {
// Frames one callback may run to catch up; a longer stall is skipped, not rushed through.
constexpr int kMaxFramesPerCallback = 4;

double nowSeconds() { return emscripten_get_now() / 1000.0; }
}  // namespace

void SdlRunLoop::runInBrowser(const std::function<void()>& afterFrame) {
  browserAfterFrame_ = afterFrame;
  browserNext_ = last_ = nowSeconds();
  // Never returns: emscripten leaves the stack as it is when it unwinds out of main(), so the objects
  // of the caller's frame live on while the page runs (nothing on the way may catch; PlinkoraWeb.cmake).
  emscripten_set_main_loop_arg([](void* self) { static_cast<SdlRunLoop*>(self)->browserTick(); }, this, 0, 1);
}

void SdlRunLoop::browserTick() {
  bool events = pumpEvents();
  if (quit_ || input_.quitRequested()) {
    emscripten_cancel_main_loop();
    return;
  }
  double step = engine_.time().step > 0 ? engine_.time().step : 1.0 / 60.0;
  double t = nowSeconds();
  if (still_) {
    double due = last_ + std::min(kStillHeartbeat, engine_.nextWakeTime());
    if (!events && t + 0.0002 < due) return;
    frame(t, true, browserAfterFrame_);
    if (events) still_ = false, unchanged_ = 0;
    browserNext_ = t + step;
    return;
  }
  for (int n = 0; n < kMaxFramesPerCallback && t + 0.0002 >= browserNext_ && !still_; ++n) {
    frame(t, false, browserAfterFrame_);
    browserNext_ += step;
  }
  if (t - browserNext_ > 0.25) browserNext_ = t + step;
}

}  // namespace engine
