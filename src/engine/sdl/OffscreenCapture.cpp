/*
 * Renders draw lists into a memory surface with SDL's software renderer, and saves pictures as
 * PNG. capture calls render, which builds the list from the engine and passes it to renderList,
 * and that has prepare set up a surface of the screen's size before drawing. A separate function
 * reads back what a window renderer has drawn.
 */
#include "engine/sdl/OffscreenCapture.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/Log.h"
#include "engine/sdl/SdlDrawer.h"

namespace engine {

OffscreenCapture::OffscreenCapture(const DrawListBuilder& builder, FontLibrary& fonts) : builder_(builder), fonts_(fonts) {}

OffscreenCapture::~OffscreenCapture() {
  // The order matters: the drawer uses the renderer, and the renderer draws into the surface, so
  // each goes before what it depends on.
  drawer_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

bool OffscreenCapture::prepare(Vec2 screen) {
  int w = int(screen.x), h = int(screen.y);
  if (surface_ && surface_->w == w && surface_->h == h) return true;
  drawer_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
  renderer_ = nullptr;
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface_) {
    Log::error(std::string("Cannot make an offscreen picture: ") + SDL_GetError());
    return false;
  }
  renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!renderer_) {
    Log::error(std::string("Cannot make the offscreen renderer: ") + SDL_GetError());
    return false;
  }
  drawer_ = std::make_unique<SdlDrawer>(renderer_, builder_.catalog(), fonts_);
  return true;
}

// The returned surface is reused: the next call draws over it, or frees it when the size changes,
// so callers must neither free nor keep it.
SDL_Surface* OffscreenCapture::renderList(const DrawList& list) {
  if (!prepare(list.screen)) return nullptr;
  drawer_->draw(list);
  // SDL may queue draw commands, so the pixels are complete only after this flush.
  SDL_RenderFlush(renderer_);
  return surface_;
}

SDL_Surface* OffscreenCapture::render(Engine& engine, Vec2 screen) {
  builder_.build(engine, screen, list_);
  return renderList(list_);
}

bool OffscreenCapture::capture(Engine& engine, Vec2 screen, const std::string& path) {
  SDL_Surface* s = render(engine, screen);
  if (!s) return false;
  if (IMG_SavePNG(s, path.c_str()) != 0) {
    Log::error("Cannot write " + path + ": " + IMG_GetError());
    return false;
  }
  return true;
}

// Call it after drawing and before presenting, since SDL does not promise the back buffer's
// content after a present.
bool saveRendererPng(SDL_Renderer* renderer, const Rect& area, const std::string& path) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, int(area.w), int(area.h), 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return false;
  // In window pixels: SDL reads the part of this rectangle inside its viewport (the game area, once
  // a frame set it), so a rectangle from the corner would miss the bar beside the game.
  SDL_Rect r{int(area.x), int(area.y), int(area.w), int(area.h)};
  bool ok = SDL_RenderReadPixels(renderer, &r, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) == 0;
  // Skipped when the read failed, so no file is written from unread pixels.
  if (ok) ok = IMG_SavePNG(s, path.c_str()) == 0;
  if (!ok) Log::error("Cannot save the window picture to " + path + ": " + SDL_GetError());
  SDL_FreeSurface(s);
  return ok;
}

}  // namespace engine
