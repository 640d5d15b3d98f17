// Cost of one frame of the engine loop with many routines and tweens alive, the way a busy board
// has them (a routine and a tween per ball). Run: build/tests/bench/core/engine_core_bench
#include <benchmark/benchmark.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"

using namespace engine;

namespace {

// The counter gives update a small piece of work; pulse adds to it as well, so it is not a count
// of frames.
struct Ticker : Behaviour {
  int frames = 0;
  void update() override { ++frames; }
};

// Never returns, so the number of live routines stays the same throughout the measurement. Each
// turn goes through both kinds of waiting, on time and on the next frame.
Routine pulse(Ticker* t) {
  for (;;) {
    co_await wait(0.25);
    ++t->frames;
    co_await nextFrame();
  }
}

void setUp(Engine& engine) {
  // Set before loadNow, and adds no objects, so the scene holds only what each benchmark creates.
  engine.scenes().setBuilder([](Engine&, Scene&, std::string&) { return true; });
  engine.scenes().loadNow("bench", LoadMode::Single);
}

void BM_FrameWithRoutines(benchmark::State& state) {
  Engine engine;
  setUp(engine);
  const int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i) {
    auto* t = engine.createObject("ball" + std::to_string(i))->addComponent<Ticker>();
    t->startRoutine(pulse(t));
  }
  for (auto _ : state) engine.runFrame();
  // Counts one item per ball and frame: 1000 frames with 800 balls are 800,000 items, which makes
  // the rates for 100 and 800 comparable.
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_FrameWithRoutines)->Arg(100)->Arg(800);

void BM_FrameWithTweens(benchmark::State& state) {
  Engine engine;
  setUp(engine);
  const int n = static_cast<int>(state.range(0));
  std::vector<GameObject*> balls;
  for (int i = 0; i < n; ++i) balls.push_back(engine.createObject("ball" + std::to_string(i)));
  // The tweens loop instead of finishing, so the timed frames keep moving the same set.
  for (GameObject* b : balls)
    engine.tweens().move(b, {1, 1, 0}, 1.0f).setEase(Ease::OutQuad).setLoops(-1, LoopType::PingPong);
  for (auto _ : state) engine.runFrame();
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_FrameWithTweens)->Arg(100)->Arg(800);

void BM_StartAndFinishTweens(benchmark::State& state) {
  Engine engine;
  setUp(engine);
  GameObject* ball = engine.createObject("ball");
  for (auto _ : state) {
    // Starting the tweens is inside the timed loop on purpose: their creation is part of the cost
    // measured here, unlike in the benchmark above.
    for (int i = 0; i < 50; ++i) engine.tweens().scale(ball, {2, 2, 1}, 0.01f);
    engine.runFrame();
  }
}
BENCHMARK(BM_StartAndFinishTweens);

}  // namespace

BENCHMARK_MAIN();
