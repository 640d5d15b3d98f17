// Frame cost of the busy bench screen: building the draw list alone, and building plus drawing it
// with the offscreen software renderer. The app's --bench-frames adds the window renderers.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "app/BenchScene.h"
#include "app/Presentation.h"
#include "engine/core/Engine.h"
#include "engine/sdl/OffscreenCapture.h"
#include "engine/sdl/SdlContext.h"

using namespace engine;

namespace {

std::filesystem::path assets() {
  // An empty variable counts as unset and falls back to the folder fixed at build time.
  const char* env = std::getenv("PLINKORA_ASSETS");
  return env && *env ? env : PLINKORA_BENCH_ASSETS;
}

void BM_BuildDrawList(benchmark::State& state) {
  Presentation pres;
  pres.load(assets());
  Engine engine;
  Vec2 screen{float(state.range(0)), float(state.range(1))};
  engine.input().setScreenSize(screen);
  buildBenchScene(engine);
  // One list is handed to build again for each frame; the counter after the loop reports its size
  // after the last one.
  DrawList list;
  for (auto _ : state) {
    engine.runFrame();
    pres.builder->build(engine, screen, list);
    // Keeps the compiler from dropping work whose result is never read.
    benchmark::DoNotOptimize(list.commands.data());
  }
  state.counters["commands"] = double(list.commands.size());
}
BENCHMARK(BM_BuildDrawList)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

void BM_DrawOffscreenSoftware(benchmark::State& state) {
  // Declared first and so destroyed last, after the capture and the presentation.
  SdlContext sdl(false);
  Presentation pres;
  pres.load(assets());
  Engine engine;
  Vec2 screen{float(state.range(0)), float(state.range(1))};
  engine.input().setScreenSize(screen);
  buildBenchScene(engine);
  OffscreenCapture capture(*pres.builder, pres.fonts);
  for (auto _ : state) {
    // The game frame is timed here too, as in BM_BuildDrawList, so the gap between the two at one
    // size is roughly the cost of drawing.
    engine.runFrame();
    benchmark::DoNotOptimize(capture.render(engine, screen));
  }
}
// The second size has four times the pixels of the first, 2,073,600 against 518,400.
BENCHMARK(BM_DrawOffscreenSoftware)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
