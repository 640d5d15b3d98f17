// One bot play in this process, for counting instructions under callgrind: only the play itself is
// measured (start of the game screen, shots, end), not the program's own start nor the parsing of the
// scene files (read before, as the simulator does once for all its runs). Prints the shots.
//   sim_play_once [BOT [SEED [LEVEL_FILE | LEVEL_NUMBER]]]
#include <valgrind/callgrind.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "SimPool.h"
#include "engine/core/Log.h"
#include "engine/scene/DocumentCache.h"

int main(int argc, char** argv) {
  std::string bot = argc > 1 ? argv[1] : "greedy";
  uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
  std::string level = argc > 3 ? argv[3] : PLINKORA_SOURCE_DIR "/tests/bench/sim/thirty_moves.txt";
  const char* env = std::getenv("PLINKORA_ASSETS");
  SimJob job;
  job.bot = bot;
  job.assets = env ? env : PLINKORA_BINARY_DIR "/assets";
  if (!level.empty() && std::all_of(level.begin(), level.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    job.level.number = std::atoi(level.c_str());
  } else {
    std::ifstream in(level, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    job.level.text = text.str();
  }
  engine::DocumentCache documents(job.assets);
  job.documents = &documents;
  engine::Log::setConsole(false);
  CALLGRIND_START_INSTRUMENTATION;
  SimResult r = PlayOne(job, seed);
  CALLGRIND_STOP_INSTRUMENTATION;
  if (!r.ok) {
    std::fprintf(stderr, "sim_play_once: %s\n", r.error.c_str());
    return 1;
  }
  std::printf("shots %d frames %ld score %d state %s seconds %.3f\n", r.run.shots, r.run.frames, r.run.score,
              r.run.state.c_str(), r.seconds);
  return 0;
}
