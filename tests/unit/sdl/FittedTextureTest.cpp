// GL's sprite textures are kept no larger than the window draws them: the sizes a series of draws
// leaves the texture at (the cache does not care which renderer uploads, so a software renderer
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
        EXPECT_FALSE(opaque) << d.what << ": the panel has see-through corners";
      }
      EXPECT_EQ(w, d.wantW) << d.what;
      EXPECT_EQ(h, d.wantH) << d.what;
    }
    bool opaque = false;
    EXPECT_EQ(cache.fitted("no such sprite", 10, 10, opaque), nullptr);
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}

}  // namespace
