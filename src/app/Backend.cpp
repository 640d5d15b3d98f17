/*
 * Picks between the frame benchmark, a run without a window and a run in a window, and carries out
 * the last two. Both build the same showcase on an Engine but are driven differently:
 * HeadlessRunner steps a fixed number of frames with scripted taps, while SdlRunLoop runs on
 * window input. Each function's result serves as the exit code: 0 for success, 1 for a failure on
 * the way, 2 when the mode asked for or a display is not available.
 */
#include "app/Backend.h"

#include <cstdio>
#include <memory>

#include "app/FrameBench.h"
#include "app/Presentation.h"
#include "app/Showcase.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Log.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/render/DrawList.h"
#include "engine/sdl/OffscreenCapture.h"
#include "engine/sdl/SdlAudioDevice.h"
#include "engine/sdl/SdlContext.h"
#include "engine/sdl/SdlInput.h"
#include "engine/sdl/SdlRenderSystem.h"
#include "engine/sdl/SdlRunLoop.h"
#include "engine/sdl/SdlWindow.h"
#include "platform/share/Handoff.h"
#include "engine/ui/CanvasLayout.h"
#include "engine/ui/UiSystem.h"

using namespace engine;

int runHeadless(const AppOptions& o) {
  if (!o.showcase) {
    std::fprintf(stderr, "plinkora: nothing to run headless yet; use --headless --showcase or --demo\n");
    return 2;
  }
  // Declared ahead of the presentation, engine and capture, so it is destroyed after them. The
  // false asks for no display.
  SdlContext sdl(false);
  if (!sdl.ok()) {
    std::fprintf(stderr, "plinkora: cannot start the offscreen renderer: %s\n", sdl.error().c_str());
    return 1;
  }
  Presentation pres;
  if (!pres.load(o.resolvedAssets())) return 1;
  Engine engine;
  engine.addSystem<UiSystem>(engine);
  OffscreenCapture capture(*pres.builder, pres.fonts);
  Vec2 screen{float(o.screenWidth), float(o.screenHeight)};
  HeadlessRunner runner(engine, screen, &capture);
  Showcase sc = Showcase::build(engine, pres.catalog, pres.assets);
  int frames = o.frames > 0 ? o.frames : (o.demo ? 300 : 60);
  if (o.demo) {
    // Taken from the layout at this screen size, so the taps hit the button whatever --screen
    // says.
    Vec2 buttonCentre = CanvasLayout::screenRectOf(*sc.button.get(), screen).center();
    // With 300 frames this runs 100, taps, runs 100, taps and runs 300 - 200 - 4 = 96; the 4 held
    // back are left for the two taps.
    runner.runFrames(frames / 3);
    runner.tap(buttonCentre);
    runner.runFrames(frames / 3);
    runner.tap(buttonCentre);
    runner.runFrames(frames - 2 * (frames / 3) - 4);
  } else {
    runner.runFrames(frames);
  }
  DrawList list;
  // Built from the state after the last frame; the report below takes its number of draw commands
  // from this list.
  pres.builder->build(engine, screen, list);
  if (!o.screenshot.empty()) {
    if (!runner.screenshot(o.screenshot)) return 1;
  }
  // A plain run with a screenshot prints the file name alone; the demo prints the full report as
  // well.
  if (o.demo || o.screenshot.empty()) {
    int objects = 0;
    engine.forEachObject([&](GameObject&) { ++objects; });
    std::printf("Plinkora showcase (headless): %lld frames, %.2f s of game time at %dx%d\n",
                (long long)engine.time().frameCount, engine.time().time, o.screenWidth, o.screenHeight);
    std::printf("  objects %d, draw commands %zu, sprites known %zu\n", objects, list.commands.size(),
                pres.catalog.size());
    std::printf("  button taps %d, sounds played %zu (", sc.taps ? *sc.taps : 0, runner.audio().played().size());
    for (size_t i = 0; i < runner.audio().played().size(); ++i)
      std::printf("%s%s", i ? ", " : "", runner.audio().played()[i].clip.c_str());
    std::printf(")\n");
    if (!o.screenshot.empty()) std::printf("  frame saved to %s\n", o.screenshot.c_str());
  } else {
    std::printf("%s\n", o.screenshot.c_str());
  }
  return 0;
}

int runWindow(const AppOptions& o) {
  SdlContext sdl(true);
  // The SDL error can be empty when SDL started but found no display, hence the substitute text in
  // the message.
  if (!sdl.ok() || !sdl.hasDisplay()) {
    std::fprintf(stderr,
                 "plinkora: no display found (%s). Set DISPLAY or WAYLAND_DISPLAY, or run without a window:\n"
                 "  plinkora --headless --demo\n"
                 "  plinkora --headless --showcase --frames 60 --screenshot out.png\n",
                 sdl.error().empty() ? "no video driver" : sdl.error().c_str());
    return 2;
  }
  Presentation pres;
  if (!pres.load(o.resolvedAssets())) return 1;
  RendererChoice choice = o.renderer == "gl" ? RendererChoice::OpenGL
                          : o.renderer == "software" ? RendererChoice::Software : RendererChoice::Auto;
  // Declared before the engine, so it is destroyed after the engine whose render system draws into
  // it.
  SdlWindow window;
  std::string error;
  if (!window.open("Plinkora", o.screenWidth, o.screenHeight, choice, false, error)) {
    std::fprintf(stderr, "plinkora: %s\n", error.c_str());
    return 1;
  }
  // A player at a window: links and mails open in the desktop's own handlers.
  Handoff::recordOnly = false;

  Log::info("Renderer: " + window.rendererName());
  Engine engine;
  // Read back from the opened window, whose size need not be the one asked for.
  engine.input().setScreenSize(window.screenSize());
  engine.addSystem<UiSystem>(engine);
  WindowAudio audio(pres.assets / "sound");
  audio.attachTo(engine);
  auto* renderer = engine.addSystem<SdlRenderSystem>(engine, window, *pres.builder, pres.fonts);
  SdlInput input(engine, window, renderer);
  Showcase::build(engine, pres.catalog, pres.assets);
  SdlRunLoop loop(engine, input);
  int frames = o.frames;
  // The picture is taken on the last frame, and a count of 0 names no last frame.
  if (!o.screenshot.empty() && frames == 0) frames = 60;
  loop.run(frames, [&] {
    if (engine.input().backPressed()) loop.quit();
    // With 60 frames the request is made at frame count 59. A run that quits earlier never asks
    // for the capture, and the check after the loop then returns 1.
    if (!o.screenshot.empty() && engine.time().frameCount == frames - 1) renderer->captureNextFrame(o.screenshot);
  });
  if (!o.screenshot.empty()) {
    if (!renderer->captureDone()) return 1;
    std::printf("%s\n", o.screenshot.c_str());
  }
  std::printf("frames %lld, drawn %lld, skipped as unchanged %lld\n", (long long)engine.time().frameCount,
              (long long)renderer->framesDrawn(), (long long)renderer->framesSkipped());
  return 0;
}

// The log level comes first so that messages from loading the settings already obey --verbose. The
// benchmark is tested before headless because it takes --headless as an option of its own, to
// leave out the window renderers.
int runApp(const AppOptions& o) {
  o.applyLogLevel();
  // The comma operator drops fprintf's character count and returns 1.
  if (std::string error; !o.loadSettings(error)) return std::fprintf(stderr, "plinkora: %s\n", error.c_str()), 1;
  if (o.benchFrames) return runFrameBench(o);
  if (o.headless) return runHeadless(o);
  return runWindow(o);
}
