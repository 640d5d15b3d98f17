#include "engine/sdl/SdlRunLoop.h"

#include <SDL.h>

namespace engine {

void SdlRunLoop::run(int64_t maxFrames, const std::function<void()>& afterFrame) {
  const double freq = double(SDL_GetPerformanceFrequency());
  auto now = [&] { return double(SDL_GetPerformanceCounter()) / freq; };
  double step = engine_.time().step > 0 ? engine_.time().step : 1.0 / 60.0;
  double next = now();
  int64_t frames = 0;
  SDL_Event e;
  while (!quit_ && !input_.quitRequested()) {
    while (SDL_PollEvent(&e)) input_.handle(e);
    if (input_.quitRequested()) break;
    double t = now();
    if (t + 0.0005 >= next) {
      engine_.runFrame();
      ++frames;
      if (afterFrame) afterFrame();
      if (maxFrames > 0 && frames >= maxFrames) break;
      next += step;
      if (t - next > 0.25) next = t + step;  // far behind (a stall): do not rush to catch up
      continue;
    }
    int ms = int((next - t) * 1000.0);
    if (ms > 0 && SDL_WaitEventTimeout(&e, ms)) input_.handle(e);
  }
}

}  // namespace engine
