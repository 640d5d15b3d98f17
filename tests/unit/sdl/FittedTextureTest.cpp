// GL's sprite textures are kept no larger than the window draws them: the sizes a series of draws
// leaves the texture at, and a sprite that grew in a tween giving up its full picture afterwards (the cache does not care which renderer uploads, so a software renderer
// stands in for GL here).
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/render/SpriteCatalog.h"
#include "engine/sdl/TextureCache.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

fs::path builtSprite(const std::string& name) {
  const char* env = std::getenv("PLINKORA_ASSETS");
  return (env && *env ? fs::path(env) : fs::path(PLINKORA_BINARY_DIR) / "assets") / "sprites" / (name + ".png");
}

struct Draw {
  const char* what;
  int w, h;
  int wantW, wantH;  // the texture's size; 0 x 0: none (the full picture is drawn)
  bool newScreen = false;
};

TEST(FittedTextureTest, KeepsTheLargestDrawnSizeUpToThePicture) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGB888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  SpriteCatalog catalog;
  catalog.add("panel", 300, 300, builtSprite("panel"));
  const Draw draws[] = {
      {"drawn smaller than the picture", 150, 100, 150, 100},
      {"drawn smaller again: the same texture", 100, 80, 150, 100},
      {"drawn larger: made again larger", 200, 120, 200, 120},
      {"wider than the picture: the picture's width", 460, 150, 300, 150},
      {"a new window size starts again", 90, 90, 90, 90, true},
      {"at full size: the full picture", 300, 300, 0, 0},
      {"and so it stays", 50, 50, 0, 0},
      {"a new window size, drawn at no size yet", 0, 0, 1, 1, true},
      {"scaled in", 40, 40, 40, 40},
      {"growing", 41, 41, 41, 41},
      {"growing", 42, 42, 42, 42},
      {"growing once too often: the full picture", 43, 43, 0, 0},
  };
  {
    TextureCache cache(renderer, catalog);
    float screen = 540;
    cache.setScreen({screen, 960});
    for (const Draw& d : draws) {
      if (d.newScreen) cache.setScreen({++screen, 960});
      bool opaque = true;
      SDL_Texture* t = cache.fitted("panel", d.w, d.h, opaque);
      int w = 0, h = 0;
      if (t) {
        SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
        // Its corners are see-through (a one-pixel copy is its opaque middle).
        if (w > 1) EXPECT_FALSE(opaque) << d.what << ": the panel has see-through corners";
      }
      EXPECT_EQ(w, d.wantW) << d.what;
      EXPECT_EQ(h, d.wantH) << d.what;
    }
    // The tween ended: drawn at one size for a while, the sprite gets a fitted texture again and
    // its full picture (drawn meanwhile) is unloaded.
    bool opaque = false;
    ASSERT_NE(cache.get("panel"), nullptr);
    ASSERT_EQ(cache.size(), 1u);
    int draws = 0;
    SDL_Texture* t = nullptr;
    while (!t && draws < 50) ++draws, t = cache.fitted("panel", 43, 43, opaque);
    ASSERT_NE(t, nullptr);
    EXPECT_LT(draws, 20);
    int w = 0, h = 0;
    SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
    EXPECT_EQ(w, 43);
    EXPECT_EQ(h, 43);
    EXPECT_EQ(cache.size(), 0u) << "the full picture stays loaded";
    EXPECT_EQ(cache.fitted("no such sprite", 10, 10, opaque), nullptr);
    // An opaque picture says so (GL then draws it without blending).
    catalog.add("background", 540, 960, builtSprite("background"));
    opaque = false;
    ASSERT_NE(cache.fitted("background", 100, 180, opaque), nullptr);
    EXPECT_TRUE(opaque) << "the board's background has no see-through pixel";
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}

}  // namespace
