/*
 * Checks that redrawing only the changed parts of a frame gives the same pixels as drawing all of
 * it, and checks the rectangles that say which parts changed. Each scripted step turns its
 * commands into draw lists. One canvas draws the old list, diffs the digests and bounds of both
 * lists, then redraws the resulting rectangles; a second canvas draws the new list in full. The
 * last test feeds made-up pieces to the diff alone, with no drawing.
 */
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/render/DirtyRegions.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/SdlDrawer.h"
#include "DrawCommands.h"

using namespace engine;

namespace {

constexpr int kW = 270, kH = 480;

// A software renderer over a memory picture, as the window's kept picture behaves.
struct Canvas {
  // The fields are initialised in this order: the renderer needs the surface, and the drawer needs
  // the renderer.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  std::unique_ptr<SdlDrawer> drawer;
  Canvas(const SpriteCatalog& catalog, FontLibrary& fonts) : drawer(std::make_unique<SdlDrawer>(renderer, catalog, fonts)) {}
  ~Canvas() {
    // The drawer goes first because it was built on the renderer; left to its own destructor, it
    // would outlive the renderer and surface freed below.
    drawer.reset();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  // One piece per command, in list order, so that the diff can see a swap as well as a changed
  // digest.
  std::vector<DrawnPiece> pieces(const DrawList& l) {
    std::vector<DrawnPiece> out;
    for (const DrawCommand& c : l.commands) out.push_back({commandDigest(c), drawer->bounds(c)});
    return out;
  }
  // The pitch is in bytes, so dividing by 4 gives the pixels in a row, padding included.
  uint32_t at(int x, int y) const { return static_cast<const uint32_t*>(surface->pixels)[y * (surface->pitch / 4) + x]; }
};

constexpr auto fill = drawtest::box;

DrawCommand sprite(const std::string& name, float x, float y, float size, float rotation) {
  DrawCommand d;
  d.sprite = name;
  d.center = {x, y};
  d.size = {size, size};
  d.rotation = rotation;
  return d;
}

constexpr auto text = drawtest::label;

// Both frames of a step get the same screen and background, so only their commands can differ.
DrawList listOf(std::vector<DrawCommand> commands) {
  DrawList l;
  l.screen = {kW, kH};
  l.background = Color::rgba8(40, 90, 160);
  for (auto& c : commands) l.add(c);
  return l;
}

struct Step {
  const char* what;
  std::vector<DrawCommand> before, after;
};

}  // namespace

// Drawing a frame in full, then the next one only where it changed, leaves the same picture as
// drawing the next one in full.
TEST(PartialRedraw, ChangedRectanglesRedrawnLeaveTheSamePictureAsAFullDraw) {
  ASSERT_EQ(SDL_Init(0), 0);
  SpriteCatalog catalog;
  const char* env = std::getenv("PLINKORA_ASSETS");
  std::filesystem::path assets = env && *env ? std::filesystem::path(env) : std::filesystem::path(PLINKORA_BINARY_DIR) / "assets";
  bool art = catalog.load(assets / "sprites") && catalog.contains("panel");
  FontLibrary fonts;
  ASSERT_EQ(TTF_WasInit() || TTF_Init() == 0, true);
  Color red = Color::rgba8(220, 40, 40), half = Color::rgba8(250, 250, 40, 128);
  // In the swap step the boxes span 60 to 140 and 80 to 160 on both axes. The commands stay the
  // same, but where they overlap, from 80 to 140, the order decides whether yellow tints the red
  // or red hides it.
  std::vector<Step> steps = {
      {"a box moves", {fill(50, 50, 40, 40, red)}, {fill(70, 60, 40, 40, red)}},
      {"a see-through box over another moves off it",
       {fill(100, 100, 80, 80, red), fill(120, 120, 50, 50, half)},
       {fill(100, 100, 80, 80, red), fill(200, 300, 50, 50, half)}},
      {"a box goes and another comes", {fill(30, 400, 30, 30, red)}, {fill(230, 40, 30, 30, half)}},
      {"two overlapping boxes swap order",
       {fill(100, 100, 80, 80, red), fill(120, 120, 80, 80, half)},
       {fill(120, 120, 80, 80, half), fill(100, 100, 80, 80, red)}},
      {"a text changes", {text("12", 130, 200)}, {text("12345", 130, 200)}},
  };
  // Without the built sprites the picture steps are left out and the others still run.
  if (art) {
    steps.push_back({"a turning picture", {sprite("panel", 130, 240, 120, 0)}, {sprite("panel", 130, 240, 120, 30)}});
    steps.push_back({"a picture under a box", {sprite("panel", 130, 240, 120, 0), fill(130, 240, 20, 20, red)},
                     {sprite("panel", 130, 240, 120, 0), fill(150, 250, 20, 20, red)}});
  }
  for (const Step& s : steps) {
    Canvas partial(catalog, fonts), full(catalog, fonts);
    DrawList a = listOf(s.before), b = listOf(s.after);
    partial.drawer->draw(a);
    auto rects = DirtyRegions::diff(partial.pieces(a), partial.pieces(b), b.screen, true);
    ASSERT_FALSE(rects.empty()) << s.what;
    partial.drawer->drawRegions(b, rects);
    // SDL may hold draw commands back in a batch, so they are flushed before the surface's memory
    // is read directly.
    SDL_RenderFlush(partial.renderer);
    full.drawer->draw(b);
    SDL_RenderFlush(full.renderer);
    int differ = 0;
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) differ += partial.at(x, y) != full.at(x, y);
    EXPECT_EQ(differ, 0) << s.what;
  }
  // The fonts object lives past TTF_Quit, so its fonts are let go while the library is still up.
  fonts.clear();
  TTF_Quit();
  SDL_Quit();
}

TEST(DirtyRegions, UnchangedPiecesMarkNothingAndManySmallMarksStayFew) {
  Vec2 screen{540, 960};
  std::vector<DrawnPiece> same = {{1, {10, 10, 20, 20}}, {2, {100, 100, 30, 30}}};
  EXPECT_TRUE(DirtyRegions::diff(same, same, screen, false).empty());
  std::vector<DrawnPiece> before, after;
  // Digests 0 to 39 become 100 to 139, so no piece matches an old one. Each moves 3 to the right:
  // for i = 39, from (7, 543) to (10, 543).
  for (int i = 0; i < 40; ++i) {
    before.push_back({uint64_t(i), {float(i * 13 % 500), float(i * 37 % 900), 10, 10}});
    after.push_back({uint64_t(i + 100), {float(i * 13 % 500) + 3, float(i * 37 % 900), 10, 10}});
  }
  auto rects = DirtyRegions::diff(before, after, screen, true);
  EXPECT_LE(rects.size(), DirtyRegions::kMaxRects);
  for (const auto& p : after) {
    bool inside = false;
    for (const Rect& r : rects)
      inside |= r.x <= p.bounds.x && r.y <= p.bounds.y && r.x + r.w >= p.bounds.x + p.bounds.w &&
                r.y + r.h >= p.bounds.y + p.bounds.h;
    EXPECT_TRUE(inside) << "every changed piece lies in one rectangle";
  }
  std::vector<DrawnPiece> offBefore = same, offAfter = same;
  // Both places, x = 600 and x = 610, lie beyond the 540-wide screen, so even a new digest marks
  // nothing.
  offBefore.push_back({8, {600, 100, 20, 10}});
  offAfter.push_back({9, {610, 104, 20, 10}});
  EXPECT_TRUE(DirtyRegions::diff(offBefore, offAfter, screen, true).empty()) << "a move off screen shows nothing";
  std::vector<DrawnPiece> swapped = {same[1], same[0]};
  EXPECT_EQ(DirtyRegions::diff(same, swapped, screen, true).size(), 1u) << "a pure order change redraws all";
  // The new piece covers 700 of 960 rows at full width, about 73% of the screen, and the result
  // grows to all 960.
  std::vector<DrawnPiece> big = {{7, {0, 0, 540, 700}}};
  auto whole = DirtyRegions::diff(same, big, screen, true);
  ASSERT_EQ(whole.size(), 1u);
  EXPECT_EQ(whole[0], (Rect{0, 0, 540, 960})) << "mostly changed: the whole screen";
}
