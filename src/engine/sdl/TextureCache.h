#pragma once
// Sprite textures for one SDL renderer, loaded on first use (nothing is decoded at start): from the
// catalog's sprite pack where the sprite is packed, else from its PNG.
// For the software renderer a sprite can also be kept scaled to the exact size it is drawn at, so
// that drawing it is a plain copy instead of a scaling pass over the whole picture each time. For GL
// a sprite is uploaded at no more than the largest size this window draws it at (GL's texture memory
// is the game's own memory under a CPU rasteriser): one texture a sprite, made again for a new window
// size.
#include <cstdint>
#include <cstdio>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/SpriteCatalog.h"
#include "engine/sdl/SoftBlit.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace engine {

class TextureCache {
 public:
  TextureCache(SDL_Renderer* renderer, const SpriteCatalog& catalog) : renderer_(renderer), catalog_(catalog) {}
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The texture of a sprite, or null (logged once) when it cannot be loaded.
  SDL_Texture* get(const std::string& sprite);
  // The sprite scaled once to exactly w x h pixels (smoothly), with whether it is fully opaque and
  // its opaque inside (`cover`, texture pixels); null when it cannot be loaded or when the sprite
  // changes size too often to keep copies of. The texture is ARGB and lockable (its pixels are
  // read by our own software blitters).
  SDL_Texture* sized(const std::string& sprite, int w, int h, bool& opaque, softblit::Box* cover = nullptr);
  // For GL: the sprite's texture at the largest size it was drawn at so far (at most its own size in
  // each direction; w x h is this draw's size), with whether it is fully opaque; null when the full
  // picture is to be drawn (get) because it is drawn at full size or keeps growing. A sprite that
  // stops growing below its picture's size gets a fitted texture again and its full picture goes.
  SDL_Texture* fitted(const std::string& sprite, int w, int h, bool& opaque);
  // The game area's size in pixels: a new size drops the fitted textures, made again as drawn.
  void setScreen(Vec2 screen);
  // Textures loaded so far.
  size_t size() const { return textures_.size(); }
  void clear();

 private:
  SDL_Renderer* renderer_;
  const SpriteCatalog& catalog_;
  std::unordered_map<std::string, SDL_Texture*> textures_;
  struct Sized {
    int w = 0, h = 0;
    SDL_Texture* texture = nullptr;
    bool opaque = false;
    softblit::Box cover;  // its opaque inside (lockable copies only)
  };
  struct SizedSet {
    std::vector<Sized> copies;
    int made = 0;  // copies made so far; a sprite that keeps changing size stops getting new ones
  };
  std::unordered_map<std::string, SizedSet> sized_;
  struct Fitted {
    Sized copy;
    int grown = 0;  // times it was made again at a larger size
    bool full = false;  // drawn from its full picture (get)
    bool failed = false;
    int lastW = 0, lastH = 0, steady = 0;  // while full: the last draw's size, and draws at it in a row
    int refits = 0;  // times the full picture gave way to a fitted texture again
  };
  std::unordered_map<std::string, Fitted> fitted_;
  Vec2 screen_{};
  // Unloads the sprite's full picture.
  void dropFull(const std::string& sprite);
  // The sprite smoothly scaled to w x h, with whether it is fully opaque; null when it cannot be made.
  // A lockable copy (streaming ARGB) also gets its opaque inside in `cover`.
  SDL_Texture* scaled(const SpriteInfo& info, int w, int h, bool& opaque, softblit::Box* cover = nullptr);
  // A streaming ARGB texture of the picture, with its opaque inside.
  SDL_Texture* lockableCopy(SDL_Surface* picture, bool opaque, softblit::Box& cover);
  // The sprite's picture as a new 32-bit ARGB surface (alpha 255 where the picture has no alpha
  // channel, which `alpha` tells), or null (logged).
  SDL_Surface* decode(const SpriteInfo& info, bool& alpha);
  std::FILE* pack_ = nullptr;
  bool packOpened_ = false;
  std::vector<uint8_t> packScratch_;
};

}  // namespace engine
