// Whole bot plays of a 30-move level that cannot be won (every move is played), each in its own
// process as plinkora-sim runs them: plays per second and shots per second of one core.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "SimPool.h"

namespace {
std::string assetsDir() {
  const char* env = std::getenv("PLINKORA_ASSETS");
  return env ? env : PLINKORA_BINARY_DIR "/assets";
}

SimJob benchJob(const std::string& bot) {
  std::ifstream in(PLINKORA_SOURCE_DIR "/tests/bench/sim/thirty_moves.txt", std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  SimJob j;
  j.level.text = text.str();
  j.bot = bot;
  j.assets = assetsDir();
  return j;
}

void playThirtyMoves(benchmark::State& state, const std::string& bot) {
  SimJob job = benchJob(bot);
  uint64_t seed = 1;
  long shots = 0, plays = 0;
  for (auto _ : state) {
    std::vector<SimResult> r = PlayRuns(job, 1, seed++, 1, nullptr);
    if (!r[0].ok) {
      state.SkipWithError(r[0].error.c_str());
      return;
    }
    shots += r[0].run.shots;
    ++plays;
  }
  state.counters["plays/s"] = benchmark::Counter(static_cast<double>(plays), benchmark::Counter::kIsRate);
  state.counters["shots/s"] = benchmark::Counter(static_cast<double>(shots), benchmark::Counter::kIsRate);
  state.counters["shots/play"] = plays ? static_cast<double>(shots) / plays : 0;
}

void BM_GreedyPlay(benchmark::State& state) { playThirtyMoves(state, "greedy"); }
void BM_RandomPlay(benchmark::State& state) { playThirtyMoves(state, "random"); }
BENCHMARK(BM_GreedyPlay)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK(BM_RandomPlay)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
}  // namespace

BENCHMARK_MAIN();
