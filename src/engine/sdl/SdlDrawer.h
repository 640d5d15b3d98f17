#pragma once
// Draws a draw list with an SDL renderer into its current viewport: sprites with rotation, flips,
// tint and alpha, partial fills (bars, radial), plain rectangles, texts with outlines, mask clipping.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/DirtyRegions.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/SoftwareCopy.h"
#include "engine/sdl/TextCache.h"
#include "engine/sdl/TextureCache.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;
struct SDL_FRect;

namespace engine {

class SdlDrawer {
 public:
  SdlDrawer(SDL_Renderer* renderer, const SpriteCatalog& catalog, FontLibrary& fonts);

  // Clears the viewport with the list's background and draws every command in order.
  void draw(const DrawList& list);
  // Draws only inside the rectangles (screen pixels): each is cleared and gets the commands that
  // touch it, in order; the pixels around them are left as they are. `pieces` may hold the bounds
  // of the commands already worked out, one per command.
  void drawRegions(const DrawList& list, const std::vector<Rect>& regions, const std::vector<DrawnPiece>* pieces = nullptr);
  // The screen pixels a command may touch (texts are laid out to know).
  Rect bounds(const DrawCommand& c);
  TextureCache& textures() { return textures_; }
  TextCache& texts() { return texts_; }
  SDL_Renderer* renderer() const { return renderer_; }
  // Whether the renderer is SDL's software one.
  bool software() const { return software_; }
  // The software renderer's own pixel work (on by default): its unscaled copies and the skipping of
  // what an opaque sprite hides; off, SDL draws everything, to compare with.
  void setOwnCopies(bool on) {
    copier_.setEnabled(on);
    ownWork_ = on;
  }

 private:
  void drawSprite(const DrawCommand& c);
  void drawRadial(const DrawCommand& c, SDL_Texture* tex);
  void drawQuad(const DrawCommand& c, SDL_Texture* tex, const SDL_Rect& src, int tw, int th, const SDL_FRect& dst);
  // Where and how a text is drawn: its glyph texture, top-left corner, outline width.
  struct TextPlace {
    TextTexture tex;
    float x = 0, y = 0;
    int size = 1, wrap = 0, hAlign = 0, outline = 0;
  };
  bool placeText(const DrawCommand& c, TextPlace& out);
  void drawText(const DrawCommand& c);
  // Copies a rendered text (tinted already) with its top-left corner at (x, y).
  void copyText(const TextTexture& t, float x, float y);
  void drawCommand(const DrawCommand& c);
  void fillBackground(const DrawList& list, const Rect& r);
  // The screen pixels a sprite surely paints opaque whatever is under it (software renderer only).
  bool coverOf(const DrawCommand& c, SDL_Rect& out);
  // Within `pixels` (the drawn rectangle `area`; commands touching it by `boxes` when given, else
  // all): which commands a later opaque sprite hides there, and the largest such opaque inside.
  void findHidden(const DrawList& list, const std::vector<Rect>* boxes, const Rect& area, const SDL_Rect& pixels,
                  std::vector<uint8_t>& hidden, SDL_Rect& under);
  // The background fill of `r` (drawn within `pixels`) but for `under`, which a sprite paints over.
  void fillAround(const DrawList& list, const Rect& r, const SDL_Rect& pixels, const SDL_Rect& under);
  void setClip(const DrawCommand& c);

  SDL_Renderer* renderer_;
  bool software_ = false;  // the software renderer: turned pictures go through drawQuad
  bool ownWork_ = true;
  std::vector<uint8_t> hidden_;  // per command: hidden in the rectangle being drawn
  std::vector<softblit::Box> covers_;  // the opaque insides found there so far
  TextureCache textures_;
  TextCache texts_;
  SoftwareCopy copier_;
  bool clipOn_ = false;
  Rect clip_{};
  bool regionOn_ = false;  // drawing inside one region: every clip is cut to it
  Rect region_{};
};

}  // namespace engine
