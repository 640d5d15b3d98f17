// The software renderer skips what an opaque picture drawn later hides: in a rectangle it redraws,
// nothing under the topmost sprite whose opaque inside covers the whole rectangle is drawn, nor the
// background fill. That sprite's pixels there do not depend on what is under them (alpha 255 blends
// to the sprite's own colour), so the picture is the same.
#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/sdl/SdlDrawer.h"

namespace engine {

bool SdlDrawer::coverOf(const DrawCommand& c, SDL_Rect& out) {
  if (!software_ || c.kind != DrawKind::Sprite || c.rotation != 0 || c.flipX || c.flipY || c.clipped) return false;
  if (c.fill != FillMethod::None && c.fillAmount < 1) return false;
  if (c.color.a < 1) return false;
  int w = int(std::lround(c.size.x)), h = int(std::lround(c.size.y));
  bool opaque = false;
  softblit::Box inside;
  if (!textures_.sized(c.sprite, w, h, opaque, &inside) || inside.w <= 0 || inside.h <= 0) return false;
  // Where drawSprite puts a picture kept at its drawn size.
  int x = int(std::round(c.center.x - w / 2.0f)), y = int(std::round(c.center.y - h / 2.0f));
  out = {x + inside.x, y + inside.y, inside.w, inside.h};
  return true;
}

int SdlDrawer::topCover(const DrawList& list, const std::vector<Rect>* boxes, const Rect& area, const SDL_Rect& pixels) {
  if (!software_ || !ownWork_ || pixels.w <= 0 || pixels.h <= 0) return -1;
  for (size_t i = list.commands.size(); i-- > 0;) {
    const DrawCommand& c = list.commands[i];
    if (c.clipped && (c.clip.w <= 0 || c.clip.h <= 0)) continue;
    if (boxes && !overlaps((*boxes)[i], area)) continue;
    SDL_Rect cover;
    if (coverOf(c, cover) && cover.x <= pixels.x && cover.y <= pixels.y && cover.x + cover.w >= pixels.x + pixels.w &&
        cover.y + cover.h >= pixels.y + pixels.h)
      return int(i);
  }
  return -1;
}

}  // namespace engine
