#pragma once
// Rendered texts for one SDL renderer: white glyph textures (tinted when drawn, so fades cost
// nothing), kept while they are used; texts unused for a while are dropped.
#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/sdl/FontLibrary.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace engine {

struct TextTexture {
  SDL_Texture* texture = nullptr;
  int width = 0, height = 0;
};

class TextCache {
 public:
  TextCache(SDL_Renderer* renderer, FontLibrary& fonts);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // The text drawn in white at a size (outline > 0: its outline only); wrapWidth > 0 wraps lines,
  // align 0 left, 1 centre, 2 right for wrapped lines.
  TextTexture get(const std::string& font, int size, int outline, int wrapWidth, int align, const std::string& text);
  // Pixel size of a single-line text (remembered: shaping a text is not free).
  bool measure(const std::string& font, int size, const std::string& text, int& w, int& h);
  // Marks the end of a drawn frame; drops textures unused for many frames.
  void endFrame();
  size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    TextTexture tex;
    uint64_t lastUsed = 0;
  };
  // The texture of a rendered text: for the software renderer one our own copies can read.
  SDL_Texture* textureOf(SDL_Surface* s);

  SDL_Renderer* renderer_;
  FontLibrary& fonts_;
  bool software_ = false;
  std::unordered_map<std::string, Entry> entries_;
  struct Size {
    int w = 0, h = 0;
    bool ok = false;
  };
  std::unordered_map<std::string, Size> sizes_;
  uint64_t frame_ = 0;
};

}  // namespace engine
