/*
 * Times frames of the bench scene on each renderer it can use and prints the results as a table.
 * For two screen sizes, measureFrames runs the window renderers that the options allow, if there
 * is a display, and then an offscreen one. Each bench hands its frame step to timeFrames and the
 * samples to summarise. A window that cannot open yields a row with a note and the run goes on,
 * while an empty result means that SDL or the presentation failed to start.
 */
#include "app/FrameBench.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>

#include "app/BenchScene.h"
#include "app/Presentation.h"
#include "engine/core/Engine.h"
#include "engine/sdl/OffscreenCapture.h"
#include "engine/sdl/SdlContext.h"
#include "engine/sdl/SdlDrawer.h"
#include "engine/sdl/SdlWindow.h"

using namespace engine;

namespace {

// Sorts the samples in place and picks by index: with 200 samples the median is number 100 and the
// 99th percentile number 198, counted from 0. An even count takes the upper of the two middle
// values. No samples leave the result's zeros as they are.
void summarise(std::vector<double>& ms, FrameBenchResult& r) {
  if (ms.empty()) return;
  std::sort(ms.begin(), ms.end());
  r.frames = int(ms.size());
  r.medianMs = ms[ms.size() / 2];
  r.p99Ms = ms[std::min(ms.size() - 1, size_t(double(ms.size()) * 0.99))];
}

// The first ten frames go untimed, which keeps one-time work such as first uses of a texture out
// of the samples. steady_clock cannot jump when the system time is set.
std::vector<double> timeFrames(int frames, const std::function<void()>& frame) {
  for (int i = 0; i < 10; ++i) frame();
  std::vector<double> ms;
  for (int i = 0; i < frames; ++i) {
    auto t0 = std::chrono::steady_clock::now();
    frame();
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
  }
  return ms;
}

FrameBenchResult benchWindow(Presentation& pres, RendererChoice choice, int w, int h, int frames) {
  FrameBenchResult r;
  // A provisional name, so that the row has a label even if the window fails to open.
  r.renderer = choice == RendererChoice::OpenGL ? "opengl" : "software";
  r.width = w;
  r.height = h;
  SdlWindow window;
  std::string error;
  if (!window.open("Plinkora bench", w, h, choice, false, error)) {
    r.note = error;
    return r;
  }
  r.renderer = window.rendererName();
  // The bench draws at, and reports, the size the window really has.
  Vec2 screen = window.screenSize();
  r.width = int(screen.x);
  r.height = int(screen.y);
  Engine engine;
  engine.input().setScreenSize(screen);
  buildBenchScene(engine);
  SdlDrawer drawer(window.renderer(), pres.catalog, pres.fonts);
  DrawList list;
  auto ms = timeFrames(frames, [&] {
    SDL_PumpEvents();
    engine.runFrame();
    pres.builder->build(engine, screen, list);
    window.beginDraw();
    drawer.draw(list);
    // Drawing calls may only queue work, so without this read the sample could end before the
    // pixels exist. It has to come before present, after which the back buffer's content is no
    // longer defined.
    Uint32 pixel;
    SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(window.renderer(), &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);  // wait for the GPU
    window.present();
  });
  summarise(ms, r);
  return r;
}

// Same scene and draw list as in the window bench, but with no events to pump and nothing to
// present.
FrameBenchResult benchOffscreen(Presentation& pres, int w, int h, int frames) {
  FrameBenchResult r;
  r.renderer = "software-offscreen";
  r.width = w;
  r.height = h;
  Engine engine;
  Vec2 screen{float(w), float(h)};
  engine.input().setScreenSize(screen);
  buildBenchScene(engine);
  OffscreenCapture capture(*pres.builder, pres.fonts);
  DrawList list;
  auto ms = timeFrames(frames, [&] {
    engine.runFrame();
    pres.builder->build(engine, screen, list);
    capture.renderList(list);
  });
  summarise(ms, r);
  return r;
}

}  // namespace

std::vector<FrameBenchResult> measureFrames(const AppOptions& o, int frames) {
  std::vector<FrameBenchResult> out;
  // With --headless no display is asked for, which leaves the offscreen rows.
  SdlContext sdl(!o.headless);
  Presentation pres;
  if (!sdl.ok() || !pres.load(o.resolvedAssets())) return out;
  for (auto [w, h] : {std::pair{540, 960}, std::pair{1080, 1920}}) {
    if (sdl.hasDisplay()) {
      // auto passes both tests and measures both window renderers; gl or software drops the other
      // one.
      if (o.renderer != "software") out.push_back(benchWindow(pres, RendererChoice::OpenGL, w, h, frames));
      if (o.renderer != "gl") out.push_back(benchWindow(pres, RendererChoice::Software, w, h, frames));
    }
    out.push_back(benchOffscreen(pres, w, h, frames));
  }
  return out;
}

int runFrameBench(const AppOptions& o) {
  int frames = o.frames > 0 ? o.frames : 200;
  auto results = measureFrames(o, frames);
  if (results.empty()) {
    std::fprintf(stderr, "plinkora: the frame bench could not start (no sprites or no SDL)\n");
    return 1;
  }
  std::printf("%-20s %-10s %8s %10s %8s   (800 ball sprites + busy canvas; logic+draw+present)\n", "renderer",
              "screen", "frames", "median ms", "p99 ms");
  for (auto& r : results) {
    char size[32];
    std::snprintf(size, sizeof size, "%dx%d", r.width, r.height);
    if (!r.note.empty()) std::printf("%-20s %-10s unavailable: %s\n", r.renderer.c_str(), size, r.note.c_str());
    else std::printf("%-20s %-10s %8d %10.2f %8.2f\n", r.renderer.c_str(), size, r.frames, r.medianMs, r.p99Ms);
  }
  return 0;
}
