#pragma once
// Draws a draw list with an SDL renderer into its current viewport: sprites with rotation, flips,
// tint and alpha, partial fills (bars, radial), plain rectangles, texts with outlines, mask clipping.
#include <memory>

#include "engine/render/DrawList.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/TextCache.h"
#include "engine/sdl/TextureCache.h"

struct SDL_Renderer;

namespace engine {

class SdlDrawer {
 public:
  SdlDrawer(SDL_Renderer* renderer, const SpriteCatalog& catalog, FontLibrary& fonts);

  // Clears the viewport with the list's background and draws every command in order.
  void draw(const DrawList& list);
  TextureCache& textures() { return textures_; }
  TextCache& texts() { return texts_; }
  SDL_Renderer* renderer() const { return renderer_; }

 private:
  void drawSprite(const DrawCommand& c);
  void drawRadial(const DrawCommand& c, struct SDL_Texture* tex);
  void drawText(const DrawCommand& c);
  void setClip(const DrawCommand& c);

  SDL_Renderer* renderer_;
  TextureCache textures_;
  TextCache texts_;
  bool clipOn_ = false;
  Rect clip_{};
};

}  // namespace engine
