// A real window drawn frame after frame through the render system, which redraws and shows only
// what changed: after a scripted series of changes its picture equals a full draw of the last frame.
// The software window runs everywhere; the GL one where a display with GL is at hand (run the test
// with SDL_VIDEODRIVER=x11 under Xvfb to cover the back buffer that is never swapped: ctest does, as
// ChangedFrames.UnderX, where xvfb-run exists).
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/SdlContext.h"
#include "engine/sdl/SdlRenderSystem.h"
#include "engine/sdl/SdlWindow.h"
#include "DrawCommands.h"

using namespace engine;

namespace {

constexpr int kW = 270, kH = 480;

using drawtest::box;
using drawtest::label;

std::vector<uint32_t> pixels(SDL_Renderer* r) {
  std::vector<uint32_t> out(size_t(kW) * kH);
  SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, out.data(), kW * 4);
  return out;
}

// `stillBoxes` small boxes that never change follow the backdrop in every frame: with them most
// frames change a few commands in their places in the list (found without sorting by digest).
void drawsLikeAFullFrame(RendererChoice choice, int stillBoxes) {
  SdlContext sdl{true};
  ASSERT_TRUE(sdl.ok()) << sdl.error();
  // One window follows the frames as they change; the other draws each frame afresh.
  SdlWindow window, fullWindow;
  std::string error;
  if (!window.open("Plinkora", kW, kH, choice, true, error) || !fullWindow.open("Full", kW, kH, choice, true, error)) {
    ASSERT_NE(choice, RendererChoice::Software) << error;
    GTEST_SKIP() << "no GL window here: " << error;
  }
  ASSERT_EQ(TTF_WasInit() || TTF_Init() == 0, true);
  Engine engine;
  SpriteCatalog catalog;
  SortingLayers layers;
  DrawListBuilder builder(catalog, layers);
  std::vector<DrawCommand> frame;
  builder.addPass([&](Engine&, DrawList& list) {
    for (const DrawCommand& c : frame) list.add(c);
  });
  FontLibrary fonts;
  SdlRenderSystem renderer(engine, window, builder, fonts);
  Color red = Color::rgba8(220, 40, 40), glass = Color::rgba8(250, 250, 40, 128), blue = Color::rgba8(40, 60, 220);
  struct Step {
    const char* what;
    std::vector<DrawCommand> commands;
  } steps[] = {
      {"the first frame", {box(135, 240, 270, 480, blue), box(50, 50, 40, 40, red), label("12", 130, 200)}},
      {"a box moves", {box(135, 240, 270, 480, blue), box(70, 60, 40, 40, red), label("12", 130, 200)}},
      {"a text grows", {box(135, 240, 270, 480, blue), box(70, 60, 40, 40, red), label("12345", 130, 200)}},
      {"a see-through box comes over the text",
       {box(135, 240, 270, 480, blue), box(70, 60, 40, 40, red), label("12345", 130, 200), box(130, 200, 60, 30, glass)}},
      {"the two swap order",
       {box(135, 240, 270, 480, blue), box(70, 60, 40, 40, red), box(130, 200, 60, 30, glass), label("12345", 130, 200)}},
      {"the text shrinks back and the box goes",
       {box(135, 240, 270, 480, blue), box(130, 200, 60, 30, glass), label("12", 130, 200)}},
      {"nothing changes", {box(135, 240, 270, 480, blue), box(130, 200, 60, 30, glass), label("12", 130, 200)}},
  };
  for (const Step& s : steps) {
    frame = s.commands;
    for (int i = 0; i < stillBoxes; ++i)
      frame.insert(frame.begin() + 1 + i, box(20 + 40 * (i % 6), 440, 20, 20, Color::rgba8(30, 200, 90)));
    renderer.render();
    SdlRenderSystem full(engine, fullWindow, builder, fonts);
    full.render();
    std::vector<uint32_t> shown = pixels(window.renderer()), want = pixels(fullWindow.renderer());
    int differ = 0;
    for (size_t i = 0; i < want.size(); ++i) differ += (shown[i] & 0xffffff) != (want[i] & 0xffffff);
    EXPECT_EQ(differ, 0) << s.what;
  }
  // Only the swap of order, with the same pieces, redraws everything, unless the swapped pieces are
  // found in their places; a GL window that keeps its back buffer swaps its first frame to size that
  // buffer, so its second frame is whole too.
  int wholeAfterFirst = choice == RendererChoice::OpenGL && std::string(window.rendererName()) == "opengl" ? 1 : 0;
  int partial = stillBoxes > 0 ? 5 : 4;
  EXPECT_EQ(renderer.framesPartial(), partial - wholeAfterFirst) << "the other changes redrew only their rectangles";
  EXPECT_EQ(renderer.framesSkipped(), 1);
}

}  // namespace

TEST(ChangedFrames, SoftwareWindowShowsTheSamePictureAsAFullDraw) {
  for (int still : {0, 6}) {
    SCOPED_TRACE(still);
    drawsLikeAFullFrame(RendererChoice::Software, still);
  }
}

TEST(ChangedFrames, GlWindowShowsTheSamePictureAsAFullDraw) {
  for (int still : {0, 6}) {
    SCOPED_TRACE(still);
    drawsLikeAFullFrame(RendererChoice::OpenGL, still);
  }
}

// A GL window whose back buffer is never swapped must follow a new window size (the X server refused
// a copy out of the old-sized buffer and the game died), and then show the whole frame at that size.
TEST(ChangedFrames, GlWindowKeepsDrawingAfterItsSizeChanges) {
  SdlContext sdl{true};
  ASSERT_TRUE(sdl.ok()) << sdl.error();
  SdlWindow window;
  std::string error;
  if (!window.open("Plinkora", kW, kH, RendererChoice::OpenGL, true, error)) GTEST_SKIP() << "no GL window here: " << error;
  ASSERT_EQ(TTF_WasInit() || TTF_Init() == 0, true);
  Engine engine;
  SpriteCatalog catalog;
  SortingLayers layers;
  DrawListBuilder builder(catalog, layers);
  Color blue = Color::rgba8(40, 60, 220), red = Color::rgba8(220, 40, 40);
  float x = 50;
  builder.addPass([&](Engine&, DrawList& list) {
    list.add(box(list.screen.x / 2, list.screen.y / 2, list.screen.x, list.screen.y, blue));
    list.add(box(x, 50, 40, 40, red));
  });
  FontLibrary fonts;
  SdlRenderSystem renderer(engine, window, builder, fonts);
  renderer.render();
  SDL_SetWindowSize(window.window(), kW * 2, kH * 2);
  SDL_PumpEvents();
  window.updateViewport();
  for (int i = 0; i < 4; ++i) {
    x += 10;  // each frame changes a little, so it redraws only a part where it can
    renderer.render();
  }
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(window.renderer(), &w, &h);
  ASSERT_EQ(w, kW * 2);
  std::vector<uint32_t> shown(size_t(w) * h);
  SDL_RenderReadPixels(window.renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, shown.data(), w * 4);
  uint32_t corner = shown[size_t(h - 4) * w + (w - 4)] & 0xffffff;  // far from the moving box
  EXPECT_EQ(corner, 0x283cdcu) << "the frame at the new size covers the whole window";
}
