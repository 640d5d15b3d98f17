/*
 * Renders a text once for each combination of font, size, outline, wrapping and alignment, then
 * hands out the same texture again. get() stamps the entry with the current frame number, which
 * endFrame() advances and evicts by. The cache keeps ownership of the textures, so callers must
 * not destroy them or hold them past endFrame(). measure() has its own table and makes no texture.
 */
#include "engine/sdl/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/sdl/SoftwareCopy.h"

namespace engine {

TextCache::TextCache(SDL_Renderer* renderer, FontLibrary& fonts)
    : renderer_(renderer), fonts_(fonts), software_(isSoftwareRenderer(renderer)) {}

SDL_Texture* TextCache::textureOf(SDL_Surface* s) {
  if (!software_ || s->format->format != SDL_PIXELFORMAT_ARGB8888) return SDL_CreateTextureFromSurface(renderer_, s);
  SDL_Texture* tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, s->w, s->h);
  if (tex && SDL_UpdateTexture(tex, nullptr, s->pixels, s->pitch) != 0) {
    SDL_DestroyTexture(tex);
    return SDL_CreateTextureFromSurface(renderer_, s);
  }
  return tex;
}

TextCache::~TextCache() {
  for (auto& [_, e] : entries_)
    if (e.tex.texture) SDL_DestroyTexture(e.tex.texture);
}

bool TextCache::measure(const std::string& font, int size, const std::string& text, int& w, int& h) {
  // The separator keeps neighbouring fields apart: without it font "a1" at size 2 and font "a" at
  // size 12 would both start with "a12".
  std::string key = font + '\x1f' + std::to_string(size) + '\x1f' + text;
  auto it = sizes_.find(key);
  if (it == sizes_.end()) {
    if (sizes_.size() >= 4096) sizes_.clear();
    Size s;
    TTF_Font* f = fonts_.get(font, size);
    // A failure is remembered too, so later calls return false without asking the font again until
    // the table is cleared.
    s.ok = f && TTF_SizeUTF8(f, text.c_str(), &s.w, &s.h) == 0;
    it = sizes_.emplace(std::move(key), s).first;
  }
  w = it->second.w;
  h = it->second.h;
  return it->second.ok;
}

TextTexture TextCache::get(const std::string& font, int size, int outline, int wrapWidth, int align,
                           const std::string& text) {
  std::string key = font + '\x1f' + std::to_string(size) + '\x1f' + std::to_string(outline) + '\x1f' +
                    std::to_string(wrapWidth) + '\x1f' + std::to_string(align) + '\x1f' + text;
  if (auto it = entries_.find(key); it != entries_.end()) {
    it->second.lastUsed = frame_;
    return it->second.tex;
  }
  Entry e;
  e.lastUsed = frame_;
  if (TTF_Font* f = fonts_.get(font, size, outline)) {
    SDL_Color white{255, 255, 255, 255};
    SDL_Surface* s = nullptr;
    if (wrapWidth > 0) {
      TTF_SetFontWrappedAlign(f, align == 0 ? TTF_WRAPPED_ALIGN_LEFT
                                            : (align == 1 ? TTF_WRAPPED_ALIGN_CENTER : TTF_WRAPPED_ALIGN_RIGHT));
      s = TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), white, Uint32(wrapWidth));
    } else {
      s = TTF_RenderUTF8_Blended(f, text.c_str(), white);
    }
    if (s) {
      e.tex.texture = textureOf(s);
      e.tex.width = s->w;
      e.tex.height = s->h;
      if (e.tex.texture) SDL_SetTextureBlendMode(e.tex.texture, SDL_BLENDMODE_BLEND);
      SDL_FreeSurface(s);
    }
  }
  // Stored even when rendering failed: the null texture then answers later calls, instead of a new
  // attempt every frame.
  entries_[key] = e;
  return e.tex;
}

void TextCache::endFrame() {
  ++frame_;
  if (entries_.size() < 512) return;
  for (auto it = entries_.begin(); it != entries_.end();) {
    // An entry last used in frame 100 survives frame 400 and goes at 401, provided the cache holds
    // at least 512 entries by then.
    if (frame_ - it->second.lastUsed > 300) {
      if (it->second.tex.texture) SDL_DestroyTexture(it->second.tex.texture);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
