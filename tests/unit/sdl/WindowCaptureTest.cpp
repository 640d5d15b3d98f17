// The picture a window saves (a --screenshot, the share's capture) is the game area, also when the
// window is wider than the game and shows it between bars.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/SdlContext.h"
#include "engine/sdl/SdlRenderSystem.h"
#include "engine/sdl/SdlWindow.h"
#include "DrawCommands.h"

using namespace engine;

namespace {

// Works only on surfaces with 32-bit pixels. The pitch is in bytes, so a quarter of it is the step
// from row to row, padding included. The result is 0xRRGGBB without alpha.
uint32_t pixelAt(SDL_Surface* s, int x, int y) {
  uint8_t r, g, b;
  SDL_GetRGB(static_cast<const uint32_t*>(s->pixels)[y * (s->pitch / 4) + x], s->format, &r, &g, &b);
  return uint32_t(r) << 16 | uint32_t(g) << 8 | b;
}

}  // namespace

TEST(WindowCapture, SavesTheGameAreaOfALetterboxedWindow) {
  SdlContext sdl{true};
  ASSERT_TRUE(sdl.ok()) << sdl.error();
  struct Shape {
    int w, h;
  } shapes[] = {{270, 480}, {400, 480}, {270, 600}};
  // The first shape fits the game exactly; 400x480 leaves 130 columns for bars and 270x600 leaves
  // 120 rows.
  for (const Shape& shape : shapes) {
    SdlWindow window;
    std::string error;
    ASSERT_TRUE(window.open("Plinkora", shape.w, shape.h, RendererChoice::Software, true, error)) << error;
    Engine engine;
    SpriteCatalog catalog;
    SortingLayers layers;
    DrawListBuilder builder(catalog, layers);
    // The game area is 270x480 at every shape: blue, with a red square in its top left corner.
    Color blue = Color::rgba8(40, 60, 220), red = Color::rgba8(220, 40, 40);
    // A box is given by its centre and size, so the red one covers 0 to 20 both ways. It is added
    // last to lie over the blue.
    builder.addPass([&](Engine&, DrawList& list) {
      list.add(drawtest::box(135, 240, 270, 480, blue));
      list.add(drawtest::box(10, 10, 20, 20, red));
    });
    FontLibrary fonts;
    SdlRenderSystem renderer(engine, window, builder, fonts);
    // Only the width is in the name, so the first and third shapes share a file; removing it after
    // each pass keeps an old picture from being checked.
    std::string path = (std::filesystem::temp_directory_path() / ("plinkora-capture-" + std::to_string(shape.w) + ".png")).string();
    renderer.captureNextFrame(path);
    renderer.render();
    ASSERT_TRUE(renderer.captureDone()) << shape.w << "x" << shape.h;
    SDL_Surface* png = IMG_Load(path.c_str());
    ASSERT_NE(png, nullptr) << IMG_GetError();
    // pixelAt needs 32-bit pixels, whatever depth the PNG was loaded with.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(png);
    ASSERT_NE(s, nullptr);
    Vec2 game = window.screenSize();
    EXPECT_EQ(s->w, int(game.x)) << shape.w << "x" << shape.h;
    EXPECT_EQ(s->h, int(game.y)) << shape.w << "x" << shape.h;
    // 220, 40, 40 is 0xdc2828. A capture with its bars would show a bar here, not the red square.
    EXPECT_EQ(pixelAt(s, 2, 2), 0xdc2828u) << "the red corner, window " << shape.w << "x" << shape.h;
    EXPECT_EQ(pixelAt(s, s->w - 3, 2), 0x283cdcu) << "the blue right edge, window " << shape.w << "x" << shape.h;
    EXPECT_EQ(pixelAt(s, s->w - 3, s->h - 3), 0x283cdcu) << "the blue bottom, window " << shape.w << "x" << shape.h;
    SDL_FreeSurface(s);
    std::remove(path.c_str());
  }
}
