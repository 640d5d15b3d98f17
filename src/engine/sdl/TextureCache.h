#pragma once
// Sprite textures for one SDL renderer, loaded from PNG on first use (nothing is decoded at start).
#include <string>
#include <unordered_map>

#include "engine/render/SpriteCatalog.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class TextureCache {
 public:
  TextureCache(SDL_Renderer* renderer, const SpriteCatalog& catalog) : renderer_(renderer), catalog_(catalog) {}
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The texture of a sprite, or null (logged once) when it cannot be loaded.
  SDL_Texture* get(const std::string& sprite);
  // Textures loaded so far.
  size_t size() const { return textures_.size(); }
  void clear();

 private:
  SDL_Renderer* renderer_;
  const SpriteCatalog& catalog_;
  std::unordered_map<std::string, SDL_Texture*> textures_;
};

}  // namespace engine
