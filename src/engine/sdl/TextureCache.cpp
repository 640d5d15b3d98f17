#include "engine/sdl/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/SpritePack.h"

namespace engine {

TextureCache::~TextureCache() {
  clear();
  if (pack_) std::fclose(pack_);
}

namespace {
// Copies kept per sprite, and copies made at most before a sprite counts as changing size.
constexpr size_t kKeptSizes = 4;
constexpr int kMaxMade = 8;
// Times a fitted texture is made again larger before the sprite gets its full picture instead; draws
// at one size after which the full picture gives way to a fitted texture again, and times it does.
constexpr int kMaxGrown = 3;
constexpr int kSteadyDraws = 8;
constexpr int kMaxRefits = 3;
}  // namespace

SDL_Surface* TextureCache::decode(const SpriteInfo& info, bool& alpha) {
  alpha = info.alpha;
  if (info.packed) {
    if (!packOpened_) {
      packOpened_ = true;
      pack_ = std::fopen(catalog_.packFile().c_str(), "rb");
    }
    // The pixels are SDL's to free with the surface.
    auto* pixels = static_cast<uint32_t*>(SDL_malloc(size_t(info.width) * size_t(info.height) * 4));
    SpritePackEntry entry{info.name, info.width, info.height, info.alpha, info.packOffset, info.packSize};
    if (pixels && SpritePack::decodePixels(pack_, entry, packScratch_, pixels)) {
      SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(pixels, info.width, info.height, 32, info.width * 4,
                                                          SDL_PIXELFORMAT_ARGB8888);
      if (s) {
        s->flags &= ~Uint32(SDL_PREALLOC);
        return s;
      }
    }
    SDL_free(pixels);
    Log::warning("Cannot read sprite '" + info.name + "' from " + catalog_.packFile().string() + "; using its PNG");
  }
  SDL_Surface* loaded = IMG_Load(info.file.c_str());
  if (!loaded) {
    Log::error("Cannot load sprite " + info.file.string() + ": " + IMG_GetError());
    return nullptr;
  }
  alpha = loaded->format->Amask != 0 || SDL_HasColorKey(loaded);
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  return s;
}

void TextureCache::clear() {
  for (auto& [_, t] : textures_)
    if (t) SDL_DestroyTexture(t);
  textures_.clear();
  for (auto& [_, set] : sized_)
    for (Sized& c : set.copies)
      if (c.texture) SDL_DestroyTexture(c.texture);
  sized_.clear();
  for (auto& [_, f] : fitted_)
    if (f.copy.texture) SDL_DestroyTexture(f.copy.texture);
  fitted_.clear();
}

SDL_Texture* TextureCache::scaled(const SpriteInfo& info, int w, int h, bool& opaque, softblit::Box* cover) {
  // Decoded for this copy and freed after it: a decoded picture is several times the size of the
  // copies made of it, and decoding from the pack is cheap.
  bool alpha = true;
  SDL_Surface* src = decode(info, alpha);
  SDL_Surface* dst = src ? SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888) : nullptr;
  SDL_Texture* tex = nullptr;
  if (dst && SDL_SoftStretchLinear(src, nullptr, dst, nullptr) == 0) {
    opaque = true;
    for (int y = 0; y < h && opaque; ++y) {
      auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(dst->pixels) + y * dst->pitch);
      for (int x = 0; x < w; ++x)
        if ((row[x] >> 24) != 0xff) {
          opaque = false;
          break;
        }
    }
    if (cover) tex = lockableCopy(dst, opaque, *cover);
    else tex = SDL_CreateTextureFromSurface(renderer_, dst);
  }
  if (dst) SDL_FreeSurface(dst);
  if (src) SDL_FreeSurface(src);
  if (tex) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  return tex;
}

SDL_Texture* TextureCache::lockableCopy(SDL_Surface* picture, bool opaque, softblit::Box& cover) {
  SDL_Texture* tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, picture->w, picture->h);
  if (!tex) return nullptr;
  SDL_UpdateTexture(tex, nullptr, picture->pixels, picture->pitch);
  cover = opaque ? softblit::Box{0, 0, picture->w, picture->h}
                 : softblit::opaqueInside({static_cast<const uint32_t*>(picture->pixels), picture->pitch}, picture->w, picture->h);
  return tex;
}

SDL_Texture* TextureCache::sized(const std::string& sprite, int w, int h, bool& opaque, softblit::Box* cover) {
  SizedSet& set = sized_[sprite];
  for (size_t i = 0; i < set.copies.size(); ++i)
    if (set.copies[i].w == w && set.copies[i].h == h) {
      if (i > 0) std::swap(set.copies[i], set.copies[0]);  // most recent first
      opaque = set.copies[0].opaque;
      if (cover) *cover = set.copies[0].cover;
      return set.copies[0].texture;
    }
  if (set.made >= kMaxMade || w <= 0 || h <= 0 || w > 4096 || h > 4096) return nullptr;
  const SpriteInfo* info = catalog_.find(sprite);
  if (!info) return nullptr;
  ++set.made;
  Sized copy{w, h, nullptr, false, {}};
  copy.texture = scaled(*info, w, h, copy.opaque, &copy.cover);
  if (!copy.texture) return nullptr;
  if (set.copies.size() >= kKeptSizes) {
    SDL_DestroyTexture(set.copies.back().texture);
    set.copies.pop_back();
  }
  set.copies.insert(set.copies.begin(), copy);
  opaque = copy.opaque;
  if (cover) *cover = copy.cover;
  return copy.texture;
}

SDL_Texture* TextureCache::fitted(const std::string& sprite, int w, int h, bool& opaque) {
  // A sprite scaled in from nothing starts with a pixel, not its full picture.
  w = std::max(w, 1);
  h = std::max(h, 1);
  Fitted& f = fitted_[sprite];
  if (f.copy.texture && w <= f.copy.w && h <= f.copy.h) {
    opaque = f.copy.opaque;
    return f.copy.texture;
  }
  if (f.failed) return nullptr;
  const SpriteInfo* info = catalog_.find(sprite);
  if (!info) return nullptr;
  // Never larger than the picture: GL scales it up as it would the full one.
  int fw = std::min(std::max(w, f.copy.w), info->width), fh = std::min(std::max(h, f.copy.h), info->height);
  if (f.full) {
    // Drawn from its full picture while it kept growing: once it keeps one size below the
    // picture's (the tween ended), a texture of that size takes the picture's place.
    f.steady = w == f.lastW && h == f.lastH ? f.steady + 1 : 0;
    f.lastW = w;
    f.lastH = h;
    if (f.steady < kSteadyDraws || f.refits >= kMaxRefits || (w >= info->width && h >= info->height)) return nullptr;
    dropFull(sprite);
    f = Fitted{{}, 0, false, false, 0, 0, 0, f.refits + 1};
    fw = std::min(w, info->width);
    fh = std::min(h, info->height);
  } else if (f.copy.texture) {
    SDL_DestroyTexture(f.copy.texture);
    f.copy.texture = nullptr;
    ++f.grown;
  }
  // Drawn at full size (or growing each frame, as in a tween): the full picture.
  if (f.grown > kMaxGrown || (fw == info->width && fh == info->height)) {
    f.full = true;
    f.lastW = w;
    f.lastH = h;
    return nullptr;
  }
  bool fullyOpaque = false;
  SDL_Texture* made = scaled(*info, fw, fh, fullyOpaque);
  f.copy = {fw, fh, made, fullyOpaque, {}};
  f.failed = made == nullptr;
  opaque = f.copy.opaque;
  return f.copy.texture;
}

void TextureCache::dropFull(const std::string& sprite) {
  auto it = textures_.find(sprite);
  if (it == textures_.end()) return;
  if (it->second) SDL_DestroyTexture(it->second);
  textures_.erase(it);
}

void TextureCache::setScreen(Vec2 screen) {
  if (screen == screen_) return;
  screen_ = screen;
  for (auto& [sprite, f] : fitted_) {
    if (f.copy.texture) SDL_DestroyTexture(f.copy.texture);
    if (f.full) dropFull(sprite);
  }
  fitted_.clear();
}

SDL_Texture* TextureCache::get(const std::string& sprite) {
  if (auto it = textures_.find(sprite); it != textures_.end()) return it->second;
  SDL_Texture* tex = nullptr;
  const SpriteInfo* info = catalog_.find(sprite);
  if (!info) {
    Log::warning("Unknown sprite '" + sprite + "'");
  } else if (bool alpha = true; SDL_Surface* s = decode(*info, alpha)) {
    // The texture gets the format a decoded PNG gave it (RGBA bytes, or no alpha at all): renderers
    // pick their blitter by format, and blitters round blended pixels differently.
    Uint32 format = alpha ? SDL_PIXELFORMAT_ABGR8888 : SDL_PIXELFORMAT_RGB888;
    if (alpha) SDL_ConvertPixels(s->w, s->h, s->format->format, s->pixels, s->pitch, format, s->pixels, s->pitch);
    SDL_Surface* view = SDL_CreateRGBSurfaceWithFormatFrom(s->pixels, s->w, s->h, 32, s->pitch, format);
    if (view) tex = SDL_CreateTextureFromSurface(renderer_, view);
    if (view) SDL_FreeSurface(view);
    SDL_FreeSurface(s);
    if (tex) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    else Log::error("Cannot make a texture of " + info->file.string() + ": " + SDL_GetError());
  }
  textures_[sprite] = tex;
  return tex;
}

}  // namespace engine
