#include "engine/sdl/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

TextureCache::~TextureCache() { clear(); }

namespace {
// Copies kept per sprite, and copies made at most before a sprite counts as changing size.
constexpr size_t kKeptSizes = 4;
constexpr int kMaxMade = 8;
constexpr size_t kKeptSources = 3;
}  // namespace

SDL_Surface* TextureCache::source(const std::string& sprite, const std::string& file) {
  for (size_t i = 0; i < sources_.size(); ++i)
    if (sources_[i].sprite == sprite) {
      std::rotate(sources_.begin(), sources_.begin() + long(i), sources_.begin() + long(i) + 1);
      return sources_.front().surface;
    }
  SDL_Surface* loaded = IMG_Load(file.c_str());
  if (!loaded) return nullptr;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  if (!s) return nullptr;
  if (sources_.size() >= kKeptSources) {
    SDL_FreeSurface(sources_.back().surface);
    sources_.pop_back();
  }
  sources_.insert(sources_.begin(), Source{sprite, s});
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
  for (Source& src : sources_) SDL_FreeSurface(src.surface);
  sources_.clear();
}

SDL_Texture* TextureCache::sized(const std::string& sprite, int w, int h, bool& opaque) {
  SizedSet& set = sized_[sprite];
  for (size_t i = 0; i < set.copies.size(); ++i)
    if (set.copies[i].w == w && set.copies[i].h == h) {
      if (i > 0) std::swap(set.copies[i], set.copies[0]);  // most recent first
      opaque = set.copies[0].opaque;
      return set.copies[0].texture;
    }
  if (set.made >= kMaxMade || w <= 0 || h <= 0 || w > 4096 || h > 4096) return nullptr;
  const SpriteInfo* info = catalog_.find(sprite);
  if (!info) return nullptr;
  ++set.made;
  SDL_Surface* src = source(sprite, info->file.string());
  SDL_Surface* dst = src ? SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888) : nullptr;
  SDL_Texture* tex = nullptr;
  Sized copy{w, h, nullptr, false};
  if (dst && SDL_SoftStretchLinear(src, nullptr, dst, nullptr) == 0) {
    copy.opaque = true;
    for (int y = 0; y < h && copy.opaque; ++y) {
      auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(dst->pixels) + y * dst->pitch);
      for (int x = 0; x < w; ++x)
        if ((row[x] >> 24) != 0xff) {
          copy.opaque = false;
          break;
        }
    }
    tex = SDL_CreateTextureFromSurface(renderer_, dst);
  }
  if (dst) SDL_FreeSurface(dst);
  if (!tex) return nullptr;
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  copy.texture = tex;
  if (set.copies.size() >= kKeptSizes) {
    SDL_DestroyTexture(set.copies.back().texture);
    set.copies.pop_back();
  }
  set.copies.insert(set.copies.begin(), copy);
  opaque = copy.opaque;
  return tex;
}

SDL_Texture* TextureCache::get(const std::string& sprite) {
  if (auto it = textures_.find(sprite); it != textures_.end()) return it->second;
  SDL_Texture* tex = nullptr;
  const SpriteInfo* info = catalog_.find(sprite);
  if (!info) {
    Log::warning("Unknown sprite '" + sprite + "'");
  } else if (SDL_Surface* s = IMG_Load(info->file.c_str())) {
    tex = SDL_CreateTextureFromSurface(renderer_, s);
    SDL_FreeSurface(s);
    if (tex) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    else Log::error("Cannot make a texture of " + info->file.string() + ": " + SDL_GetError());
  } else {
    Log::error("Cannot load sprite " + info->file.string() + ": " + IMG_GetError());
  }
  textures_[sprite] = tex;
  return tex;
}

}  // namespace engine
