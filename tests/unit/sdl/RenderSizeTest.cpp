// A render size smaller than the game area: the frame is drawn at that size into a texture and
// scaled onto a real window (software renderer, dummy video driver), which keeps its own size.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/core/Engine.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/ScreenSettings.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/SdlContext.h"
#include "engine/sdl/SdlRenderSystem.h"
#include "engine/sdl/SdlWindow.h"

using namespace engine;

TEST(RenderSize, FollowsASmallerRequestInTheGameAreasShape) {
  struct Case {
    int width, height;
    Vec2 size;
  } cases[] = {
      {0, 0, {540, 960}},          // nothing asked
      {348, 619, {348, 619}},      // the area divided by 1.55
      {1280, 720, {405, 720}},     // a landscape request: the height decides
      {1080, 1920, {540, 960}},    // larger than the area: the area itself
      {1, 1, {1, 1}},              // never below a pixel
  };
  for (const Case& c : cases) {
    ScreenSettings s;
    s.setResolution(c.width, c.height, false);
    Vec2 got = s.renderSize({540, 960});
    EXPECT_EQ(got, c.size) << c.width << "x" << c.height << " gave " << got.x << "x" << got.y;
  }
}

TEST(RenderSize, ASmallerSizeIsScaledOntoTheWindowWhichKeepsItsSize) {
  SdlContext sdl{true};
  ASSERT_TRUE(sdl.ok()) << sdl.error();
  SdlWindow window;
  std::string error;
  ASSERT_TRUE(window.open("Plinkora", 270, 480, RendererChoice::Software, true, error)) << error;
  Engine engine;
  SpriteCatalog catalog;
  SortingLayers layers;
  DrawListBuilder builder(catalog, layers);
  float boxWidth = 135;  // a red box over the left part of the screen
  builder.addPass([&](Engine&, DrawList& list) {
    DrawCommand d;
    d.kind = DrawKind::Fill;
    d.center = {boxWidth / 2, 240};
    d.size = {boxWidth, 480};
    d.color = Color::rgba8(255, 0, 0);
    list.add(d);
  });
  FontLibrary fonts;
  ScreenSettings& screen = ScreenSettings::of(engine);
  screen.setResolution(135, 240, true);
  SdlRenderSystem renderer(engine, window, builder, fonts);
  auto red = [&](int x, int y) {
    SDL_Rect at{x, y, 1, 1};
    uint32_t pixel = 0;
    EXPECT_EQ(SDL_RenderReadPixels(window.renderer(), &at, SDL_PIXELFORMAT_ARGB8888, &pixel, 4), 0) << SDL_GetError();
    return (pixel & 0xffffff) == 0xff0000;
  };

  renderer.render();
  EXPECT_EQ(renderer.renderSize(), (Vec2{135, 240}));
  int w = 0, h = 0;
  SDL_GetWindowSize(window.window(), &w, &h);
  EXPECT_EQ(w, 270);
  EXPECT_EQ(h, 480);
  EXPECT_TRUE(red(20, 240));
  EXPECT_TRUE(red(120, 240)) << "the box covers the left half of the window, scaled up";
  EXPECT_FALSE(red(200, 240));

  renderer.render();
  EXPECT_EQ(renderer.framesSkipped(), 1) << "an unchanged frame is not drawn again";

  boxWidth = 270;
  renderer.render();
  EXPECT_TRUE(red(200, 240)) << "a changed frame is drawn into the smaller picture and shown";

  screen.setResolution(0, 0, false);
  renderer.render();
  EXPECT_EQ(renderer.renderSize(), (Vec2{270, 480}));
  EXPECT_TRUE(red(260, 470));
  EXPECT_EQ(renderer.framesDrawn(), 3);
}
