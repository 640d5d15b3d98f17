/*
 * Paints a draw list through an SDL renderer, either over the whole viewport or only inside given
 * rectangles. For each area, draw() and drawRegions() first get the hidden commands marked and the
 * background filled, then send the remaining commands in list order through setClip() and
 * drawCommand(). Sprites, turned pictures, radial fills and texts each take their own path, with
 * cheaper ones where the renderer is the software one. bounds() and drawText() both rely on
 * placeText(), so the box reported for a text agrees with where it is drawn.
 */
#include "engine/sdl/SdlDrawer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {
// Rounds to the nearest step: 0.5 gives 127.5 + 0.5 = 128. Values outside 0..1 are clamped first,
// as the cast would not do that.
Uint8 u8(float v) { return Uint8(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// The modulation stays on the texture after the draw, so it has to be set again before each copy
// that depends on it.
void tint(SDL_Texture* t, const Color& c) {
  SDL_SetTextureColorMod(t, u8(c.r), u8(c.g), u8(c.b));
  SDL_SetTextureAlphaMod(t, u8(c.a));
}
}  // namespace

SdlDrawer::SdlDrawer(SDL_Renderer* renderer, const SpriteCatalog& catalog, FontLibrary& fonts)
    : renderer_(renderer),
      software_(isSoftwareRenderer(renderer)),
      textures_(renderer, catalog),
      texts_(renderer, fonts),
      copier_(renderer) {}

// Sets the clip a command needs: none, its own, the current region, or the overlap of the last
// two. With a region of {0, 0, 100, 100} and a clip of {80, 80, 50, 50} the result is {80, 80, 20,
// 20}; rectangles that don't meet give a size of zero.
void SdlDrawer::setClip(const DrawCommand& c) {
  if (!c.clipped && !regionOn_) {
    if (clipOn_) SDL_RenderSetClipRect(renderer_, nullptr);
    clipOn_ = false;
    return;
  }
  Rect want = c.clipped ? c.clip : region_;
  if (c.clipped && regionOn_) {
    float x0 = std::max(want.x, region_.x), y0 = std::max(want.y, region_.y);
    float x1 = std::min(want.x + want.w, region_.x + region_.w), y1 = std::min(want.y + want.h, region_.y + region_.h);
    want = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
  }
  // Skips the SDL call when the clip is unchanged. This holds only while clipOn_ and clip_ match
  // the renderer, so code that sets the clip directly must clear clipOn_ as well.
  if (clipOn_ && clip_ == want) return;
  SDL_Rect r{int(std::floor(want.x)), int(std::floor(want.y)), int(std::ceil(want.w)), int(std::ceil(want.h))};
  // An empty clip is passed as a zero rectangle, since a null pointer would switch clipping off.
  if (r.w <= 0 || r.h <= 0) r = {0, 0, 0, 0};
  SDL_RenderSetClipRect(renderer_, &r);
  clipOn_ = true;
  clip_ = want;
}

void SdlDrawer::fillBackground(const DrawList& list, const Rect& r) {
  const Color& bg = list.background;
  // The background replaces the old pixels instead of mixing with them. Blending is switched on
  // again afterwards because the Fill case in drawCommand() sets only a colour, and translucent
  // fills need it.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, u8(bg.r), u8(bg.g), u8(bg.b), 255);
  SDL_FRect all{r.x, r.y, r.w, r.h};
  SDL_RenderFillRectF(renderer_, &all);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlDrawer::drawCommand(const DrawCommand& c) {
  switch (c.kind) {
    case DrawKind::Sprite: drawSprite(c); break;
    case DrawKind::Fill: {
      SDL_SetRenderDrawColor(renderer_, u8(c.color.r), u8(c.color.g), u8(c.color.b), u8(c.color.a));
      SDL_FRect r{c.center.x - c.size.x / 2, c.center.y - c.size.y / 2, c.size.x, c.size.y};
      SDL_RenderFillRectF(renderer_, &r);
      break;
    }
    case DrawKind::Text: drawText(c); break;
  }
}

void SdlDrawer::draw(const DrawList& list) {
  textures_.setScreen(list.screen);
  // Starts from a known state: no clip in the renderer, and the remembered state saying the same.
  SDL_RenderSetClipRect(renderer_, nullptr);
  clipOn_ = false;
  regionOn_ = false;
  // Unclipped, a frame draws over the whole viewport: a cover must hide all of it.
  SDL_Rect view;
  SDL_RenderGetViewport(renderer_, &view);
  SDL_Rect all{0, 0, std::max(view.w, int(std::ceil(list.screen.x))), std::max(view.h, int(std::ceil(list.screen.y)))};
  SDL_Rect under;
  findHidden(list, nullptr, {0, 0, float(all.w), float(all.h)}, all, hidden_, under);
  fillAround(list, {0, 0, list.screen.x, list.screen.y}, all, under);
  for (size_t i = 0; i < list.commands.size(); ++i) {
    const DrawCommand& c = list.commands[i];
    if (hidden_[i] || (c.clipped && (c.clip.w <= 0 || c.clip.h <= 0))) continue;
    setClip(c);
    drawCommand(c);
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  clipOn_ = false;
  texts_.endFrame();
}

void SdlDrawer::drawRegions(const DrawList& list, const std::vector<Rect>& regions,
                            const std::vector<DrawnPiece>* pieces) {
  textures_.setScreen(list.screen);
  std::vector<Rect> boxes(list.commands.size());
  // The given bounds are used only when there is exactly one per command; otherwise each is worked
  // out here, which lays out the texts.
  bool known = pieces && pieces->size() == boxes.size();
  for (size_t i = 0; i < boxes.size(); ++i) boxes[i] = known ? (*pieces)[i].bounds : bounds(list.commands[i]);
  for (const Rect& region : regions) {
    regionOn_ = true;
    region_ = region;
    // Forgetting the last clip makes the next call set the region's clip for certain. It must come
    // before the background fill, which would otherwise not be held inside the region.
    clipOn_ = false;
    setClip(DrawCommand{});
    SDL_Rect pixels{int(std::floor(region.x)), int(std::floor(region.y)), int(std::ceil(region.w)), int(std::ceil(region.h))};
    SDL_Rect under;
    findHidden(list, &boxes, region, pixels, hidden_, under);
    fillAround(list, region, pixels, under);
    for (size_t i = 0; i < boxes.size(); ++i) {
      const DrawCommand& c = list.commands[i];
      if (hidden_[i]) continue;
      if (c.clipped && (c.clip.w <= 0 || c.clip.h <= 0)) continue;
      if (!overlaps(boxes[i], region)) continue;
      setClip(c);
      drawCommand(c);
    }
  }
  // Left on, this would make setClip() cut later commands to the last region.
  regionOn_ = false;
  SDL_RenderSetClipRect(renderer_, nullptr);
  clipOn_ = false;
  texts_.endFrame();
}

Rect SdlDrawer::bounds(const DrawCommand& c) {
  Rect b;
  if (c.kind == DrawKind::Text) {
    TextPlace p;
    if (!placeText(c, p)) return {};
    // An outline reaches past the glyphs on both sides, so the box grows by its width twice: a 100
    // wide text with an outline of 2 takes 104.
    b = {p.x - p.outline, p.y - p.outline, float(p.tex.width + 2 * p.outline), float(p.tex.height + 2 * p.outline)};
  } else {
    b = rotatedBounds(c);
  }
  if (c.clipped) {
    float x0 = std::max(b.x, c.clip.x), y0 = std::max(b.y, c.clip.y);
    float x1 = std::min(b.x + b.w, c.clip.x + c.clip.w), y1 = std::min(b.y + b.h, c.clip.y + c.clip.h);
    b = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
  }
  return b;
}

void SdlDrawer::drawSprite(const DrawCommand& c) {
  SDL_FRect dst{c.center.x - c.size.x / 2, c.center.y - c.size.y / 2, c.size.x, c.size.y};
  // The software renderer copies a picture kept at the drawn size: no scaling pass per draw. GL
  // keeps a picture no larger than it is drawn at, and copies it pixel for pixel at that size.
  bool opaque = false;
  int w = int(std::lround(c.size.x)), h = int(std::lround(c.size.y));
  SDL_Texture* kept = software_ ? textures_.sized(c.sprite, w, h, opaque) : textures_.fitted(c.sprite, w, h, opaque);
  // Without a kept picture the plain texture is used and scaled as it is drawn.
  SDL_Texture* tex = kept ? kept : textures_.get(c.sprite);
  if (!tex) return;
  int tw = 0, th = 0;
  SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
  // Exact means the kept picture has the drawn size to the pixel. It is then placed on whole
  // pixels, so that it can be copied one to one: a width of 5 centred on 10.25 starts at
  // round(7.75) = 8.
  bool exact = kept && tw == w && th == h;
  if (exact) dst = {std::round(c.center.x - w / 2.0f), std::round(c.center.y - h / 2.0f), float(w), float(h)};
  tint(tex, c.color);
  // An opaque picture at full alpha needs no blending. The mode stays on the texture, so it is
  // chosen anew for each draw.
  if (kept) SDL_SetTextureBlendMode(tex, opaque && c.color.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_Rect src{0, 0, tw, th};
  float a = std::clamp(c.fillAmount, 0.0f, 1.0f);
  if (c.fill == FillMethod::Horizontal && a < 1) {
    // Cuts source and target alike, so the picture is cropped and not squeezed. A 100 wide picture
    // filled to 0.25 keeps 25 columns; with origin 1 these are columns 75 to 99, and the target
    // moves right to match. At least one column is kept, so the source is not empty.
    src.w = std::max(1, int(std::lround(tw * a)));
    float w = exact ? float(src.w) : dst.w * a;
    if (c.fillOrigin == 1) {
      src.x = tw - src.w;
      dst.x += dst.w - w;
    }
    dst.w = w;
  } else if (c.fill == FillMethod::Vertical && a < 1) {
    // The same cut by rows: a height of 40 filled to 0.5 from the bottom reads from row 20 and
    // moves the target down by half.
    src.h = std::max(1, int(std::lround(th * a)));
    float h = exact ? float(src.h) : dst.h * a;
    if (c.fillOrigin == 0) {  // from the bottom
      src.y = th - src.h;
      dst.y += dst.h - h;
    }
    dst.h = h;
  } else if (c.fill == FillMethod::Radial360 && a < 1) {
    drawRadial(c, tex);
    return;
  }
  int flip = (c.flipX ? SDL_FLIP_HORIZONTAL : 0) | (c.flipY ? SDL_FLIP_VERTICAL : 0);
  if (c.rotation == 0 && flip == 0) {
    // An unscaled copy in the software renderer is ours; SDL draws the rest.
    if (!(exact && software_ && copier_.copy(tex, src, int(dst.x), int(dst.y)))) SDL_RenderCopyF(renderer_, tex, &src, &dst);
  } else if (software_) drawQuad(c, tex, src, tw, th, dst);
  else SDL_RenderCopyExF(renderer_, tex, &src, &dst, c.rotation, nullptr, SDL_RendererFlip(flip));
}

// A turned or mirrored picture as two textured triangles: the software renderer maps them straight
// onto the screen, where turning a copy of the picture first would cost its whole area each time.
void SdlDrawer::drawQuad(const DrawCommand& c, SDL_Texture* tex, const SDL_Rect& src, int tw, int th,
                         const SDL_FRect& dst) {
  SDL_Color col{u8(c.color.r), u8(c.color.g), u8(c.color.b), u8(c.color.a)};
  // The colour travels in the vertices here, so the tint that drawSprite() put on the texture is
  // cleared; otherwise it would be applied twice.
  SDL_SetTextureColorMod(tex, 255, 255, 255);
  SDL_SetTextureAlphaMod(tex, 255);
  // Texture coordinates run from 0 to 1 over the whole picture, so a source of 25 columns from 75
  // in a width of 100 becomes 0.75 to 1. Swapping the ends mirrors it.
  float u0 = float(src.x) / tw, u1 = float(src.x + src.w) / tw, v0 = float(src.y) / th, v1 = float(src.y + src.h) / th;
  if (c.flipX) std::swap(u0, u1);
  if (c.flipY) std::swap(v0, v1);
  float cx = dst.x + dst.w / 2, cy = dst.y + dst.h / 2;
  float r = c.rotation * kDegToRad, cs = std::cos(r), sn = std::sin(r);
  // Turns a corner about the centre. With y pointing down, a positive angle is clockwise: at 90
  // degrees the offset (10, 0) becomes (0, 10), below the centre.
  auto at = [&](float dx, float dy, float u, float v) {
    return SDL_Vertex{{cx + dx * cs - dy * sn, cy + dx * sn + dy * cs}, col, {u, v}};
  };
  float hw = dst.w / 2, hh = dst.h / 2;
  SDL_Vertex v[4] = {at(-hw, -hh, u0, v0), at(hw, -hh, u1, v0), at(hw, hh, u1, v1), at(-hw, hh, u0, v1)};
  const int order[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, tex, v, 4, order, 6);
}

// A fan from the centre over the kept angle, starting at the top, clockwise unless asked otherwise.
void SdlDrawer::drawRadial(const DrawCommand& c, SDL_Texture* tex) {
  float a = std::clamp(c.fillAmount, 0.0f, 1.0f);
  SDL_Color col{u8(c.color.r), u8(c.color.g), u8(c.color.b), u8(c.color.a)};
  SDL_SetTextureColorMod(tex, 255, 255, 255);
  SDL_SetTextureAlphaMod(tex, 255);
  float hw = c.size.x / 2, hh = c.size.y / 2;
  // Finds where the ray at this angle leaves the picture's edge. Scaling by the larger component
  // puts it on the border: 45 degrees gives u = 1, v = 0, the top right corner. That component is
  // at least about 0.7, so the division is sound.
  auto vertexAt = [&](float deg) {
    float r = deg * kDegToRad;
    float dx = std::sin(r), dy = -std::cos(r);  // 0 = up, clockwise on screen
    float k = 1.0f / std::max(std::fabs(dx), std::fabs(dy));
    float u = 0.5f + dx * k * 0.5f, v = 0.5f + dy * k * 0.5f;
    return SDL_Vertex{{c.center.x + (u - 0.5f) * 2 * hw, c.center.y + (v - 0.5f) * 2 * hh}, col, {u, v}};
  };
  std::vector<SDL_Vertex> verts;
  SDL_Vertex centre{{c.center.x, c.center.y}, col, {0.5f, 0.5f}};
  float total = a * 360.0f, sign = c.fillClockwise ? 1.0f : -1.0f;
  // One triangle covers at most 7.5 degrees: a half fill of 180 degrees takes 24.
  int steps = std::max(1, int(std::ceil(total / 7.5f)));
  for (int i = 0; i < steps; ++i) {
    verts.push_back(centre);
    verts.push_back(vertexAt(sign * total * i / steps));
    verts.push_back(vertexAt(sign * total * (i + 1) / steps));
  }
  SDL_RenderGeometry(renderer_, tex, verts.data(), int(verts.size()), nullptr, 0);
}

// Works out size, wrapping, position and outline without drawing. Returns false when there is no
// texture for the text, and then leaves the output untouched.
bool SdlDrawer::placeText(const DrawCommand& c, TextPlace& p) {
  int size = std::max(1, int(std::lround(c.fontSize)));
  int w = 0, h = 0;
  if (c.bestFit) {
    int hi = std::max(1, int(std::lround(c.bestFitMax > 0 ? c.bestFitMax : c.fontSize)));
    int lo = std::max(1, int(std::lround(c.bestFitMin)));
    // Best fit starts at the largest size and shrinks by one until the text fits both ways or the
    // smallest size is reached. A failed measurement also ends the search.
    size = hi;
    while (size > lo && texts_.measure(c.font, size, c.text, w, h) && (w > c.size.x || h > c.size.y)) --size;
  }
  // The alignment value counts through a grid of three by three, row by row: 5 gives column 2 and
  // row 1, so right and middle.
  int hAlign = int(c.alignment) % 3, vAlign = int(c.alignment) / 3;
  int wrap = 0;
  if (!c.bestFit && (c.text.find('\n') != std::string::npos ||
                     (texts_.measure(c.font, size, c.text, w, h) && w > c.size.x + 0.5f)))
    wrap = std::max(1, int(c.size.x));
  TextTexture t = texts_.get(c.font, size, 0, wrap, hAlign, c.text);
  if (!t.texture) return false;
  float left = c.center.x - c.size.x / 2, top = c.center.y - c.size.y / 2;
  float x = hAlign == 0 ? left : (hAlign == 1 ? left + (c.size.x - t.width) / 2 : left + c.size.x - t.width);
  float y = vAlign == 0 ? top : (vAlign == 1 ? top + (c.size.y - t.height) / 2 : top + c.size.y - t.height);
  p.tex = t;
  // Whole pixels keep the glyphs sharp and make the int casts in copyText() exact.
  p.x = std::round(x);
  p.y = std::round(y);
  p.size = size;
  p.wrap = wrap;
  p.hAlign = hAlign;
  p.outline = c.outlineColor.a > 0 ? std::max(0, int(std::lround(c.outlineWidth))) : 0;
  return true;
}

void SdlDrawer::drawText(const DrawCommand& c) {
  TextPlace p;
  if (!placeText(c, p)) return;
  if (p.outline > 0) {
    // The outline goes down first, under the text, with the same size, wrap and alignment so that
    // its lines match. Its texture starts one outline width further up and left.
    TextTexture o = texts_.get(c.font, p.size, p.outline, p.wrap, p.hAlign, c.text);
    if (o.texture) {
      Color oc = c.outlineColor;
      // A fully transparent text hides its outline too; otherwise the outline keeps its own alpha.
      oc.a *= c.color.a > 0 ? 1.0f : 0.0f;
      tint(o.texture, oc);
      copyText(o, p.x - p.outline, p.y - p.outline);
    }
  }
  tint(p.tex.texture, c.color);
  copyText(p.tex, p.x, p.y);
}

void SdlDrawer::copyText(const TextTexture& t, float x, float y) {
  // Placed on whole pixels at their own size: the software renderer's copy is ours.
  if (software_ && copier_.copy(t.texture, {0, 0, t.width, t.height}, int(x), int(y))) return;
  SDL_FRect d{x, y, float(t.width), float(t.height)};
  SDL_RenderCopyF(renderer_, t.texture, nullptr, &d);
}

}  // namespace engine
