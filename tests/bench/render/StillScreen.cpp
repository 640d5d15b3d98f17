// A window showing the showcase frozen (tweens, turning, animations and sparks stopped), run by the
// desktop loop: what a screen where nothing moves costs. Measure it from outside, e.g. with
// peer_bench.sh -- build-*/tests/bench/render/still_screen; a click on the button wakes it.
#include <cstdio>

#include "app/Presentation.h"
#include "app/Showcase.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Behaviour.h"
#include "engine/sdl/SdlContext.h"
#include "engine/sdl/SdlInput.h"
#include "engine/sdl/SdlRenderSystem.h"
#include "engine/sdl/SdlRunLoop.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/ui/UiSystem.h"

using namespace engine;

int main(int argc, char** argv) {
  // Any argument other than "gl" or "software" leaves the choice on Auto.
  RendererChoice choice = RendererChoice::Auto;
  if (argc > 1 && std::string(argv[1]) == "gl") choice = RendererChoice::OpenGL;
  if (argc > 1 && std::string(argv[1]) == "software") choice = RendererChoice::Software;
  SdlContext sdl(true);
  // The comma prints the message and then yields the exit code: 2 for no display, 1 for assets or
  // a window that cannot be opened.
  if (!sdl.ok() || !sdl.hasDisplay()) return std::fprintf(stderr, "still_screen: no display\n"), 2;
  Presentation pres;
  if (!pres.load(PLINKORA_BENCH_ASSETS)) return 1;
  // The window and the presentation are declared before the engine, so they outlive it and the
  // render system that is built on them.
  SdlWindow window;
  std::string error;
  if (!window.open("Plinkora still", 540, 960, choice, false, error)) return std::fprintf(stderr, "%s\n", error.c_str()), 1;
  Engine engine;
  engine.input().setScreenSize(window.screenSize());
  engine.addSystem<UiSystem>(engine);
  NullAudioDevice silent;
  engine.addSystem<AudioSystem>(engine)->setDevice(&silent);
  auto* renderer = engine.addSystem<SdlRenderSystem>(engine, window, *pres.builder, pres.fonts);
  SdlInput input(engine, window, renderer);
  Showcase sc = Showcase::build(engine, pres.catalog, pres.assets);
  // Two frames run before the freeze, so any tweens they start are removed by the clear that
  // follows.
  engine.runFrames(2);
  engine.tweens().clear();
  // Only the launcher's own behaviours are switched off, and isBehaviour makes the cast valid. The
  // other moving objects are deactivated whole below, and a name that is not found is skipped.
  for (auto& c : sc.launcher->components())
    if (c->isBehaviour()) static_cast<Behaviour*>(c.get())->setEnabled(false);
  sc.sparks->setActive(false);
  for (const char* name : {"Bomb", "Pop"})
    if (GameObject* o = engine.find(name)) o->setActive(false);
  SdlRunLoop loop(engine, input);
  loop.run(0, [&] {
    // Quitting makes run return, so the counts below are printed.
    if (engine.input().backPressed()) loop.quit();
  });
  // The first count is the engine's own, so it includes the two frames run before the freeze.
  std::printf("renderer %s: frames %lld, drawn %lld (%lld partly), still frames %lld\n", window.rendererName().c_str(),
              (long long)engine.time().frameCount, (long long)renderer->framesDrawn(),
              (long long)renderer->framesPartial(), (long long)loop.stillFrames());
  return 0;
}
