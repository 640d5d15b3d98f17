#include "engine/sdl/SdlRunLoop.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "engine/sdl/SdlRenderSystem.h"

namespace engine {

namespace {
double now() {
  static const double freq = double(SDL_GetPerformanceFrequency());
  return double(SDL_GetPerformanceCounter()) / freq;
}
}  // namespace

bool SdlRunLoop::pumpEvents() {
  // SDL's pump reads the X socket four times and polls the device monitors to find that nothing
  // came; one question to Xlib tells that first. The pump still runs while a pad is open (its
  // buttons are read there), for a while after any event (focus changes settle in later pumps) and
  // now and again (pads plugged in, a quit signal). Then the queue is drained without looking again.
  bool pump = ++sincePump_ >= kPumpEvery || pumpAfterEvent_ > 0 || input_.devices().pads() > 0 ||
              input_.window().serverSent();
  if (pump) {
    SDL_PumpEvents();
    sincePump_ = 0;
  }
  if (pumpAfterEvent_ > 0) --pumpAfterEvent_;
  SDL_Event e;
  bool any = false;
  while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
    input_.handle(e);
    any = true;
  }
  if (any) pumpAfterEvent_ = kPumpAfterEvent;
  return any;
}

bool SdlRunLoop::waitEvent(double seconds) {
  // Round up: waking a little late keeps the pace, waking early would spin until the frame is due.
  int ms = std::max(1, int(std::ceil(seconds * 1000.0)));
  SDL_Event e;
  if (!SDL_WaitEventTimeout(&e, ms)) return false;
  input_.handle(e);
  pumpAfterEvent_ = kPumpAfterEvent;
  return true;
}

void SdlRunLoop::noteFrame(SdlRenderSystem* renderer, int64_t drawnBefore) {
  if (!renderer || renderer->framesDrawn() != drawnBefore) {
      unchanged_ = 0;
    still_ = false;
    return;
  }
  ++unchanged_;
  const Input& in = engine_.input();
  double step = engine_.time().step > 0 ? engine_.time().step : 1.0 / 60.0;
  still_ = unchanged_ >= kStillAfterFrames && !in.pointerHeld() && !in.devices().anyHeld() &&
           engine_.nextWakeTime() > step;
}

void SdlRunLoop::frame(double t, bool afterGap, const std::function<void()>& afterFrame) {
  SdlRenderSystem* renderer = engine_.system<SdlRenderSystem>();
  int64_t drawn = renderer ? renderer->framesDrawn() : 0;
  if (afterGap) {
    engine_.runFrameAfterIdle(t - last_);
    ++stillFrames_;
  } else {
    engine_.runFrame();
  }
  last_ = t;
  if (afterFrame) afterFrame();
  noteFrame(renderer, drawn);
}

void SdlRunLoop::run(int64_t maxFrames, const std::function<void()>& afterFrame) {
#ifdef __EMSCRIPTEN__
  if (maxFrames == 0) return runInBrowser(afterFrame);
#endif
  double step = engine_.time().step > 0 ? engine_.time().step : 1.0 / 60.0;
  double next = now();
  last_ = next;
  int64_t frames = 0;
  auto runOne = [&](double t, bool afterGap) {
    frame(t, afterGap, afterFrame);
    ++frames;
  };
  while (!quit_ && !input_.quitRequested()) {
    // At full pace an event waits for the next frame anyway: sleep until it is due, then look at
    // the events once (waiting in the event queue would look at them again on every wake).
    if (double t = now(); !still_ && t + 0.0002 < next)
      std::this_thread::sleep_for(std::chrono::duration<double>(next - t));
    bool events = pumpEvents();
    if (input_.quitRequested()) break;
    double t = now();
    if (still_) {
      double due = last_ + std::min(kStillHeartbeat, engine_.nextWakeTime());
      bool woke = events;
      if (!woke && t < due) {
        woke = waitEvent(due - t);
        if (woke) pumpEvents();
        t = now();
      }
      if (!woke && t + 0.0002 < due) continue;
      // One frame over the gap; an event brings the loop back to full pace.
      runOne(t, true);
      if (woke) still_ = false, unchanged_ = 0;
      next = t + step;
    } else if (t + 0.0002 >= next) {
      runOne(t, false);
      next += step;
      if (t - next > 0.25) next = t + step;  // far behind (a stall): do not rush to catch up
    }
    if (maxFrames > 0 && frames >= maxFrames) break;
  }
}

}  // namespace engine
