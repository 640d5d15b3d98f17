// The software renderer skips what an opaque picture drawn later hides: in a rectangle it redraws
// (or the whole frame), a command whose pixels there all lie inside the opaque inside of a sprite
// drawn after it is not drawn, and the background fill leaves out the largest such inside. Those
// sprites' pixels do not depend on what is under them (alpha 255 blends to the sprite's own colour),
// so the picture is the same.
#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/sdl/SdlDrawer.h"

namespace engine {

namespace {
constexpr size_t kMaxCovers = 8;  // the covers a rectangle keeps looking at

bool inside(const SDL_Rect& in, const softblit::Box& out) {
  return in.x >= out.x && in.y >= out.y && in.x + in.w <= out.x + out.w && in.y + in.h <= out.y + out.h;
}
}  // namespace

bool SdlDrawer::coverOf(const DrawCommand& c, SDL_Rect& out) {
  if (!software_ || c.kind != DrawKind::Sprite || c.rotation != 0 || c.flipX || c.flipY || c.clipped) return false;
  if (c.fill != FillMethod::None && c.fillAmount < 1) return false;
  if (c.color.a < 1) return false;
  int w = int(std::lround(c.size.x)), h = int(std::lround(c.size.y));
  bool opaque = false;
  softblit::Box in;
  if (!textures_.sized(c.sprite, w, h, opaque, &in) || in.w <= 0 || in.h <= 0) return false;
  // Where drawSprite puts a picture kept at its drawn size.
  int x = int(std::round(c.center.x - w / 2.0f)), y = int(std::round(c.center.y - h / 2.0f));
  out = {x + in.x, y + in.y, in.w, in.h};
  return true;
}

void SdlDrawer::findHidden(const DrawList& list, const std::vector<Rect>* boxes, const Rect& area,
                           const SDL_Rect& pixels, std::vector<uint8_t>& hidden, SDL_Rect& under) {
  hidden.assign(list.commands.size(), 0);
  under = {0, 0, 0, 0};
  if (!software_ || !ownWork_ || pixels.w <= 0 || pixels.h <= 0) return;
  covers_.clear();
  for (size_t i = list.commands.size(); i-- > 0;) {
    const DrawCommand& c = list.commands[i];
    if (c.clipped && (c.clip.w <= 0 || c.clip.h <= 0)) continue;
    if (boxes && !overlaps((*boxes)[i], area)) continue;
    if (!covers_.empty()) {
      // Every pixel the command may touch here (its bounds widened to whole pixels).
      Rect b = boxes ? (*boxes)[i] : bounds(c);
      int x0 = int(std::floor(b.x)), y0 = int(std::floor(b.y));
      SDL_Rect touched{x0, y0, int(std::ceil(b.x + b.w)) - x0, int(std::ceil(b.y + b.h)) - y0}, here;
      if (touched.w > 0 && touched.h > 0 && SDL_IntersectRect(&touched, &pixels, &here) &&
          std::any_of(covers_.begin(), covers_.end(), [&](const softblit::Box& k) { return inside(here, k); })) {
        hidden[i] = 1;
        continue;
      }
    }
    SDL_Rect cover, here;
    if (covers_.size() < kMaxCovers && coverOf(c, cover) && SDL_IntersectRect(&cover, &pixels, &here)) {
      covers_.push_back({here.x, here.y, here.w, here.h});
      if (long(here.w) * here.h > long(under.w) * under.h) under = here;
    }
  }
}

void SdlDrawer::fillAround(const DrawList& list, const Rect& r, const SDL_Rect& pixels, const SDL_Rect& under) {
  if (under.w <= 0 || under.h <= 0) {
    fillBackground(list, r);
    return;
  }
  // The pixels the whole fill would paint (the software renderer cuts a rectangle to whole
  // pixels), less the cover: the bands above and below it and the two beside it.
  SDL_Rect whole{int(r.x), int(r.y), std::max(int(r.w), 1), std::max(int(r.h), 1)}, f;
  if (!SDL_IntersectRect(&whole, &pixels, &f)) return;
  int ux1 = under.x + under.w, uy1 = under.y + under.h, fx1 = f.x + f.w, fy1 = f.y + f.h;
  int top = std::max(f.y, std::min(under.y, fy1)), bottom = std::min(fy1, std::max(uy1, f.y));
  SDL_Rect bands[4] = {{f.x, f.y, f.w, top - f.y},
                       {f.x, bottom, f.w, fy1 - bottom},
                       {f.x, top, std::min(under.x, fx1) - f.x, bottom - top},
                       {std::max(ux1, f.x), top, fx1 - std::max(ux1, f.x), bottom - top}};
  for (const SDL_Rect& b : bands)
    if (b.w > 0 && b.h > 0) fillBackground(list, {float(b.x), float(b.y), float(b.w), float(b.h)});
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

}  // namespace engine
