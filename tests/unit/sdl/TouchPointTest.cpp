// A finger goes through SDL's own event path (its renderer rewrites finger positions relative to the
// viewport, our letterboxed game area) and must land on the game screen pixel under it.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/sdl/SdlContext.h"
#include "engine/sdl/SdlWindow.h"

using namespace engine;

namespace {

// Pushes a finger-down at window pixel (x, y) and returns the event as SDL delivers it.
SDL_TouchFingerEvent fingerAt(SdlWindow& window, float x, float y) {
  int w = 0, h = 0;
  SDL_GetWindowSize(window.window(), &w, &h);
  SDL_Event e{};
  e.type = SDL_FINGERDOWN;
  e.tfinger.windowID = SDL_GetWindowID(window.window());
  e.tfinger.x = x / float(w);
  e.tfinger.y = y / float(h);
  e.tfinger.pressure = 1;
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  SDL_PushEvent(&e);
  SDL_Event got{};
  while (SDL_PollEvent(&got))
    if (got.type == SDL_FINGERDOWN) return got.tfinger;
  ADD_FAILURE() << "the finger event did not come back";
  return {};
}

}  // namespace

TEST(TouchPointTest, FingerLandsOnTheGamePixelUnderIt) {
  SdlContext sdl(true);
  ASSERT_TRUE(sdl.ok());
  struct Case {
    int windowW, windowH;
    bool drawn;  // a frame has set the game viewport
  };
  // Bars left and right, bars above and below, no bars; before and after the first frame.
  for (Case c : {Case{400, 400, true}, Case{360, 900, true}, Case{270, 480, true}, Case{400, 400, false}}) {
    SCOPED_TRACE(std::to_string(c.windowW) + "x" + std::to_string(c.windowH) + (c.drawn ? " drawn" : ""));
    SdlWindow window;
    std::string error;
    ASSERT_TRUE(window.open("touch", c.windowW, c.windowH, RendererChoice::Software, true, error)) << error;
    if (c.drawn) window.beginDraw();
    Rect area = window.viewport();
    for (auto [fx, fy] : {std::pair{0.5f, 0.5f}, {0.1f, 0.8f}, {0.9f, 0.25f}}) {
      float x = area.x + fx * area.w, y = area.y + fy * area.h;
      SDL_TouchFingerEvent f = fingerAt(window, x, y);
      Vec2 p = window.touchToScreen(f.x, f.y);
      EXPECT_NEAR(p.x, fx * area.w, 1.0f);
      EXPECT_NEAR(p.y, fy * area.h, 1.0f);
    }
  }
}
