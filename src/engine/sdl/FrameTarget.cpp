/*
 * Owns one render-target texture that holds the frame between draws. The caller runs ensure first,
 * draws between begin and finish, and then calls show to copy the picture to the window.
 */
#include "engine/sdl/FrameTarget.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace engine {

FrameTarget::~FrameTarget() {
  if (texture_) SDL_DestroyTexture(texture_);
}

bool FrameTarget::ensure(Vec2 size, bool& fresh) {
  fresh = false;
  if (texture_ && size == size_) return true;
  // A failed creation is remembered, so it is not tried again each frame and the warning appears
  // once.
  if (failed_ || !SDL_RenderTargetSupported(renderer_)) return false;
  if (texture_) SDL_DestroyTexture(texture_);
  size_ = size;
  // Opaque: the copy onto the window replaces its pixels without blending.
  texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET, int(size.x), int(size.y));
  if (!texture_) {
    failed_ = true;
    size_ = {};
    Log::warning(std::string("Cannot make the frame texture; drawing every frame in full: ") + SDL_GetError());
    return false;
  }
  SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
  // Also set after a size change, since the old picture went with the old texture.
  fresh = true;
  return true;
}

void FrameTarget::begin(Vec2 screen) {
  SDL_SetRenderTarget(renderer_, texture_);
  SDL_RenderSetViewport(renderer_, nullptr);
  // A 1080x1920 screen on a 540x960 texture gives a scale of 0.5 both ways; an empty screen side
  // falls back to 1.
  SDL_RenderSetScale(renderer_, screen.x > 0 ? size_.x / screen.x : 1, screen.y > 0 ? size_.y / screen.y : 1);
}

void FrameTarget::finish() {
  SDL_RenderSetScale(renderer_, 1, 1);
  SDL_SetRenderTarget(renderer_, nullptr);
}

void FrameTarget::show() {
  if (!texture_) return;
  // Smooth when scaled up to the window, pixel for pixel otherwise.
  SDL_Rect vp;
  SDL_RenderGetViewport(renderer_, &vp);
  bool same = vp.w == int(size_.x) && vp.h == int(size_.y);
  SDL_SetTextureScaleMode(texture_, same ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
}

}  // namespace engine
