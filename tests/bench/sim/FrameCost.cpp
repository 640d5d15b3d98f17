// Instructions per frame of the game screen in one state, counted under callgrind: only the frames
// of that state are measured. Prints the frames it ran; the count divided by them is the cost of one.
//   frame_cost rest|aim|flight|start [LEVEL]
//     rest    the board waits for the player, nobody touches it
//     aim     the finger is held down and swept across the aim
//     flight  from the release of a shot until the board waits again
//     start   the game screen's start until the board first waits
#include <valgrind/callgrind.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/HeadlessShots.h"
#include "ball/AimRules.h"
#include "bot/BotSession.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "play/mainscript.h"

namespace {
constexpr int kFrames = 300;

engine::Vec2 aimAt(engine::HeadlessRunner& runner, float angle) {
  engine::Engine& e = runner.engine();
  mainscript* m = mainscript::Instance;
  engine::Vec2 launcher = m && m->boxCatapult ? m->boxCatapult->position().xy() : engine::Vec2{};
  engine::Vec2 p = AimPoint(launcher, angle, 4);
  auto* cam = engine::Camera::main(e);
  return cam ? cam->worldToScreen(p, e.input().screenSize()) : p;
}
}  // namespace

int main(int argc, char** argv) {
  std::string phase = argc > 1 ? argv[1] : "rest";
  BotLevel level;
  level.number = argc > 2 ? std::atoi(argv[2]) : 20;
  const char* env = std::getenv("PLINKORA_ASSETS");
  std::string assets = env ? env : PLINKORA_BINARY_DIR "/assets";
  engine::Log::setConsole(false);
  BotSession session;
  std::string error;
  if (phase == "start") CALLGRIND_START_INSTRUMENTATION;
  long before = session.engine().time().frameCount;
  if (!session.open(level, 1, assets, error)) return std::fprintf(stderr, "frame_cost: %s\n", error.c_str()), 1;
  engine::HeadlessRunner& runner = session.runner();
  WaitForBoard(runner);
  long frames = session.engine().time().frameCount - before;
  if (phase == "rest") {
    CALLGRIND_START_INSTRUMENTATION;
    runner.runFrames(kFrames);
    frames = kFrames;
  } else if (phase == "aim" || phase == "flight") {
    runner.press(aimAt(runner, -60));
    runner.runFrames(1);
    if (phase == "aim") CALLGRIND_START_INSTRUMENTATION;
    for (int i = 0; i < kFrames; ++i) {
      runner.move(aimAt(runner, -60 + 120 * std::fabs(std::fmod(i / 150.0f, 2.0f) - 1)));
      runner.runFrame();
    }
    runner.move(aimAt(runner, 10));
    runner.runFrames(1);
    CALLGRIND_STOP_INSTRUMENTATION;
    frames = kFrames;
    if (phase == "flight") {
      long at = session.engine().time().frameCount;
      CALLGRIND_START_INSTRUMENTATION;
      runner.release(aimAt(runner, 10));
      runner.runFrames(2);
      WaitForBoard(runner);
      frames = session.engine().time().frameCount - at;
    }
  }
  CALLGRIND_STOP_INSTRUMENTATION;
  std::printf("%s frames %ld\n", phase.c_str(), frames);
  return 0;
}
