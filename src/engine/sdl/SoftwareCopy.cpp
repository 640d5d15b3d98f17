/*
 * Draws a texture rectangle straight into the window surface when the renderer's state and the
 * texture allow it, and otherwise reports false so that SDL can draw it. copy checks the texture,
 * asks target for the surface, cuts the rectangle to the viewport, clip and both pictures, and
 * then picks the softblit loop that fits the blend mode and tint.
 */
#include "engine/sdl/SoftwareCopy.h"

#include <SDL.h>

#include <algorithm>

#include "engine/sdl/SoftBlit.h"

#include <string>

namespace engine {

bool isSoftwareRenderer(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  return renderer && SDL_GetRendererInfo(renderer, &info) == 0 && std::string(info.name) == "software";
}

SDL_Surface* SoftwareCopy::target() {
  if (!enabled_ || SDL_GetRenderTarget(renderer_)) return nullptr;
  float sx = 1, sy = 1;
  SDL_RenderGetScale(renderer_, &sx, &sy);
  int lw = 0, lh = 0;
  SDL_RenderGetLogicalSize(renderer_, &lw, &lh);
  if (sx != 1 || sy != 1 || lw != 0 || lh != 0) return nullptr;
  SDL_Window* window = SDL_RenderGetWindow(renderer_);
  SDL_Surface* s = window ? SDL_GetWindowSurface(window) : nullptr;
  // The loops write 32-bit pixels with an unused top byte and take no surface lock, so other
  // surfaces are turned down.
  if (!s || s->format->format != SDL_PIXELFORMAT_RGB888 || SDL_MUSTLOCK(s)) return nullptr;
  return s;
}

bool SoftwareCopy::copy(SDL_Texture* texture, const SDL_Rect& src, int x, int y) {
  Uint32 format = 0;
  int access = 0, tw = 0, th = 0;
  if (SDL_QueryTexture(texture, &format, &access, &tw, &th) != 0 || format != SDL_PIXELFORMAT_ARGB8888 ||
      access != SDL_TEXTUREACCESS_STREAMING)
    return false;
  SDL_BlendMode blend = SDL_BLENDMODE_NONE;
  Uint8 r = 255, g = 255, b = 255, a = 255;
  SDL_GetTextureBlendMode(texture, &blend);
  SDL_GetTextureColorMod(texture, &r, &g, &b);
  SDL_GetTextureAlphaMod(texture, &a);
  // The and of the three is 255 only when each of them is 255.
  bool tinted = (r & g & b) != 255 || a != 255;
  if (blend != SDL_BLENDMODE_BLEND && (blend != SDL_BLENDMODE_NONE || tinted)) return false;
  SDL_Surface* screen = target();
  if (!screen) return false;
  // Where SDL's copy lands: the viewport moves it, the clip (inside the viewport) and the picture's
  // edges cut it, and the source rectangle is cut along.
  SDL_Rect view;
  SDL_RenderGetViewport(renderer_, &view);
  SDL_Rect clip = view;
  if (SDL_RenderIsClipEnabled(renderer_)) {
    SDL_Rect c;
    SDL_RenderGetClipRect(renderer_, &c);
    // SDL gives the clip relative to the viewport; the surface needs it from its own corner.
    c.x += view.x;
    c.y += view.y;
    // Nothing visible counts as done: false would only send SDL to draw nothing.
    if (!SDL_IntersectRect(&view, &c, &clip)) return true;
  }
  SDL_Rect whole{0, 0, screen->w, screen->h};
  if (!SDL_IntersectRect(&clip, &whole, &clip)) return true;
  SDL_Rect s = src;
  s.x = std::max(src.x, 0);
  s.y = std::max(src.y, 0);
  // With src.x -4, width 20, a texture 16 wide, x 10 and a viewport at 0: s.x is 0, w is 16 and dx
  // is 14. A rectangle wholly off the texture gives w or h of 0 or less and ends at the empty test
  // below.
  int w = std::min(src.x + src.w, tw) - s.x, h = std::min(src.y + src.h, th) - s.y;
  int dx = x + view.x + (s.x - src.x), dy = y + view.y + (s.y - src.y);
  int x0 = std::max(dx, clip.x), y0 = std::max(dy, clip.y);
  int x1 = std::min(dx + w, clip.x + clip.w), y1 = std::min(dy + h, clip.y + clip.h);
  if (x1 <= x0 || y1 <= y0) return true;
  void* pixels = nullptr;
  int pitch = 0;
  // Queued SDL drawing must land first, or it would later paint over this copy. A failed flush
  // skips the lock, so no unlock is owed.
  if (SDL_RenderFlush(renderer_) != 0 || SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return false;
  const auto* from = reinterpret_cast<const uint32_t*>(static_cast<const Uint8*>(pixels) +
                                                      ptrdiff_t(s.y + y0 - dy) * pitch) + (s.x + x0 - dx);
  auto* to = reinterpret_cast<uint32_t*>(static_cast<Uint8*>(screen->pixels) + ptrdiff_t(y0) * screen->pitch) + x0;
  softblit::ConstPixels in{from, pitch};
  softblit::Pixels out{to, screen->pitch};
  if (blend == SDL_BLENDMODE_NONE) softblit::copyOpaque(in, out, x1 - x0, y1 - y0);
  else if (!tinted) softblit::blendPixelAlpha(in, out, x1 - x0, y1 - y0);
  else softblit::blendModulated(in, out, x1 - x0, y1 - y0, r, g, b, a);
  SDL_UnlockTexture(texture);
  return true;
}

}  // namespace engine
