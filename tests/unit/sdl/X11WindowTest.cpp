// The X11 path of the software window: rectangles of the window surface sent in the request itself
// must land on the X server's window exactly (clipped at the window's edge), and nothing else may
// change there. Read back from the server, not from SDL's surface. Runs under X only (ctest's
// X11Window.UnderX, where xvfb-run exists); elsewhere it skips.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/sdl/SdlContext.h"
#include "engine/sdl/X11Window.h"

// Last: the X headers define words like None as macros.
#include <SDL.h>
#include <SDL_syswm.h>

using namespace engine;

namespace {

constexpr int kW = 200, kH = 120;

// The window's pixels as the X server holds them (0xRRGGBB).
std::vector<uint32_t> serverPixels(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  std::vector<uint32_t> out;
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return out;
  void* x11 = SDL_LoadObject("libX11.so.6");
  auto getImage = reinterpret_cast<decltype(&XGetImage)>(SDL_LoadFunction(x11, "XGetImage"));
  auto sync = reinterpret_cast<decltype(&XSync)>(SDL_LoadFunction(x11, "XSync"));
  if (!getImage || !sync) return out;
  sync(info.info.x11.display, False);
  XImage* image = getImage(info.info.x11.display, info.info.x11.window, 0, 0, kW, kH, AllPlanes, ZPixmap);
  if (!image) return out;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) out.push_back(uint32_t(image->f.get_pixel(image, x, y)) & 0xffffff);
  image->f.destroy_image(image);
  SDL_UnloadObject(x11);
  return out;
}

void fill(SDL_Surface* s, SDL_Rect r, uint8_t red, uint8_t green, uint8_t blue) {
  SDL_FillRect(s, &r, SDL_MapRGB(s->format, red, green, blue));
}

}  // namespace

TEST(X11Window, SentRectanglesLandOnTheServerAndNothingElse) {
  SdlContext sdl{true};
  ASSERT_TRUE(sdl.ok()) << sdl.error();
  // The window's own shared image, as the game's software window has it (not a GL texture behind it).
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_Window* window = SDL_CreateWindow("X11Window", 0, 0, kW, kH, SDL_WINDOW_SHOWN);
  ASSERT_NE(window, nullptr) << SDL_GetError();
  X11Window x11(window);
  if (!x11.active()) {
    SDL_DestroyWindow(window);
    GTEST_SKIP() << "not an X11 window here";
  }
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  ASSERT_NE(surface, nullptr);
  // The whole window blue on the server first (through SDL), and mapped.
  fill(surface, {0, 0, kW, kH}, 0, 0, 255);
  ASSERT_EQ(SDL_UpdateWindowSurface(window), 0);
  for (int i = 0; i < 20; ++i) SDL_PumpEvents(), SDL_Delay(5);
  ASSERT_EQ(serverPixels(window).size(), size_t(kW) * kH);

  // Red everywhere in the surface, but only two rectangles sent: one inside, one over the bottom
  // right corner (clipped there).
  fill(surface, {0, 0, kW, kH}, 255, 0, 0);
  const SDL_Rect sent[] = {{10, 20, 30, 15}, {kW - 25, kH - 10, 60, 60}};
  ASSERT_TRUE(x11.showSurfaceRects(sent, 2));
  std::vector<uint32_t> shown = serverPixels(window);
  ASSERT_EQ(shown.size(), size_t(kW) * kH);
  int wrong = 0;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      bool inside = false;
      for (const SDL_Rect& r : sent) inside = inside || (x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h);
      wrong += shown[size_t(y) * kW + x] != (inside ? 0xff0000u : 0x0000ffu);
    }
  EXPECT_EQ(wrong, 0) << "pixels not as sent";

  // A change too large for the socket is left to SDL.
  const SDL_Rect whole{0, 0, kW, kH};
  SDL_Rect many[20];
  for (SDL_Rect& r : many) r = whole;
  EXPECT_FALSE(x11.showSurfaceRects(many, 20));
  SDL_DestroyWindow(window);
}
