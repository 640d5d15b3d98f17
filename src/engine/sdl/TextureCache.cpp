#include "engine/sdl/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/Log.h"

namespace engine {

TextureCache::~TextureCache() { clear(); }

void TextureCache::clear() {
  for (auto& [_, t] : textures_)
    if (t) SDL_DestroyTexture(t);
  textures_.clear();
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
