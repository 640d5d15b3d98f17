// The software renderer's own copies give SDL's bytes: the pixel loops against SDL's blit of the same
// random pixels in each blend it takes over, and whole frames of real sprites drawn through the
// drawer on a software window with our copies and with SDL's.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <vector>

#include "engine/render/SpriteCatalog.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/SdlContext.h"
#include "engine/sdl/SdlDrawer.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/sdl/SoftBlit.h"
#include "DrawCommands.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Alpha mostly at the two ends, where the blend takes its short cuts, and anything between.
uint32_t randomPixel(std::mt19937& rng) {
  uint32_t p = rng();
  switch (rng() % 4) {
    case 0: return p & 0x00ffffff;
    case 1: return p | 0xff000000;
    default: return p;
  }
}

SDL_Surface* randomSurface(std::mt19937& rng, int w, int h, Uint32 format) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) static_cast<uint32_t*>(s->pixels)[y * (s->pitch / 4) + x] = randomPixel(rng);
  return s;
}

uint32_t* at(SDL_Surface* s, int x, int y) { return static_cast<uint32_t*>(s->pixels) + y * (s->pitch / 4) + x; }

TEST(SoftBlit, GivesSdlsBytesForEachBlend) {
  struct Case {
    const char* what;
    SDL_BlendMode blend;
    Uint8 r, g, b, a;
    bool narrow = false;  // the blend four pixels a step, as without AVX2
  } cases[] = {
      {"opaque copy", SDL_BLENDMODE_NONE, 255, 255, 255, 255},
      {"alpha blend", SDL_BLENDMODE_BLEND, 255, 255, 255, 255},
      {"alpha blend, four pixels a step", SDL_BLENDMODE_BLEND, 255, 255, 255, 255, true},
      {"tinted", SDL_BLENDMODE_BLEND, 200, 90, 255, 255},
      {"faded", SDL_BLENDMODE_BLEND, 255, 255, 255, 77},
      {"tinted and faded", SDL_BLENDMODE_BLEND, 13, 254, 128, 200},
      {"faded out", SDL_BLENDMODE_BLEND, 255, 255, 255, 0},
  };
  std::mt19937 rng(7);
  for (const Case& c : cases) {
    // Odd widths and offsets: the four-pixel steps, the pixels left over, rows of their own pitch.
    for (int w : {1, 3, 4, 7, 16, 37}) {
      int h = 5, sx = int(rng() % 3), dx = int(rng() % 5);
      SDL_Surface* src = randomSurface(rng, w + 3, h, SDL_PIXELFORMAT_ARGB8888);
      SDL_Surface* sdls = randomSurface(rng, w + 8, h, SDL_PIXELFORMAT_RGB888);
      SDL_Surface* ours = SDL_ConvertSurfaceFormat(sdls, SDL_PIXELFORMAT_RGB888, 0);
      SDL_SetSurfaceBlendMode(src, c.blend);
      SDL_SetSurfaceColorMod(src, c.r, c.g, c.b);
      SDL_SetSurfaceAlphaMod(src, c.a);
      SDL_Rect from{sx, 0, w, h}, to{dx, 0, w, h};
      ASSERT_EQ(SDL_BlitSurface(src, &from, sdls, &to), 0);
      softblit::ConstPixels in{at(src, sx, 0), src->pitch};
      softblit::Pixels out{at(ours, dx, 0), ours->pitch};
      bool tinted = (c.r & c.g & c.b) != 255 || c.a != 255;
      if (c.blend == SDL_BLENDMODE_NONE) softblit::copyOpaque(in, out, w, h);
      else if (!tinted) softblit::blendPixelAlphaIn(in, out, w, h, !c.narrow);
      else softblit::blendModulated(in, out, w, h, c.r, c.g, c.b, c.a);
      int differ = 0;
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w + 8; ++x) differ += *at(sdls, x, y) != *at(ours, x, y);
      EXPECT_EQ(differ, 0) << c.what << ", " << w << " pixels wide";
      SDL_FreeSurface(src);
      SDL_FreeSurface(sdls);
      SDL_FreeSurface(ours);
    }
  }
}

TEST(SoftBlit, FindsAnOpaqueInsideOfARoundPicture) {
  // A disc of radius 20 in a 50 x 44 picture, its edge half see-through.
  const int w = 50, h = 44;
  std::vector<uint32_t> px(size_t(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      float dx = x + 0.5f - w / 2.0f, dy = y + 0.5f - h / 2.0f, d2 = dx * dx + dy * dy;
      px[size_t(y) * w + x] = d2 < 19 * 19 ? 0xff336699u : (d2 < 20 * 20 ? 0x80336699u : 0);
    }
  softblit::Box b = softblit::opaqueInside({px.data(), w * 4}, w, h);
  for (int y = b.y; y < b.y + b.h; ++y)
    for (int x = b.x; x < b.x + b.w; ++x) ASSERT_EQ(px[size_t(y) * w + x] >> 24, 0xffu) << x << "," << y;
  // The best square in a disc of radius 19 is about 26.9 on a side.
  EXPECT_GE(b.w * b.h, 24 * 24);
  px[size_t(h / 2) * w + w / 2] = 0;
  EXPECT_EQ(softblit::opaqueInside({px.data(), w * 4}, w, h).w, 0) << "a see-through centre";
}

fs::path builtSprite(const std::string& name) {
  const char* env = std::getenv("PLINKORA_ASSETS");
  return (env && *env ? fs::path(env) : fs::path(PLINKORA_BINARY_DIR) / "assets") / "sprites" / (name + ".png");
}

DrawCommand sprite(const std::string& name, float x, float y, float w, float h) {
  DrawCommand d;
  d.sprite = name;
  d.center = {x, y};
  d.size = {w, h};
  return d;
}

// Frames of real sprites drawn by a software window's drawer, our copies on or off.
struct SpriteFrames {
  static constexpr int kW = 270, kH = 480;
  SpriteCatalog catalog;
  FontLibrary fonts;
  DrawList list;

  SpriteFrames() {
    catalog.add("panel", 300, 300, builtSprite("panel"));
    catalog.add("background", 540, 960, builtSprite("background"));
    catalog.add("star", 64, 64, builtSprite("star"));
    catalog.add("button", 240, 90, builtSprite("button"));
    list.screen = {kW, kH};
    list.background = Color::rgba8(40, 90, 160);
    Color tint = Color::rgba8(255, 120, 60), faded{1, 1, 1, 0.45f};
    list.add(sprite("background", 135, 240, 270, 480));
    list.add(sprite("panel", 135, 200, 201, 150));
    list.add(sprite("star", 3, 5, 41, 41));  // off the top-left corner
    DrawCommand s = sprite("star", 200, 300, 41, 41);
    s.color = tint;
    list.add(s);
    s = sprite("button", 120, 420, 181, 61);
    s.color = faded;
    list.add(s);
    s = sprite("button", 250, 470, 120, 45);  // off the bottom-right corner, tinted and faded
    s.color = Color::rgba8(90, 200, 255, 200);
    list.add(s);
    s = sprite("panel", 90, 330, 101, 77);
    s.fill = FillMethod::Horizontal;
    s.fillAmount = 0.6f;
    s.fillOrigin = 1;
    list.add(s);
    s = sprite("star", 150, 120, 57, 57);
    s.clipped = true;
    s.clip = {130, 100, 30, 25};
    list.add(s);
    list.add(drawtest::box(60, 60, 50, 30, Color::rgba8(250, 250, 40, 128)));
    list.add(drawtest::label("123", 140, 260));
    DrawCommand text = drawtest::label("Tap", 60, 10);  // tinted and faded, off the top edge
    text.color = Color::rgba8(250, 200, 60, 170);
    list.add(text);
  }

  std::vector<uint32_t> draw(bool ours, const std::vector<Rect>* regions = nullptr) {
    SdlWindow window;
    std::string error;
    EXPECT_TRUE(window.open("Plinkora", kW, kH, RendererChoice::Software, true, error)) << error;
    SdlDrawer drawer(window.renderer(), catalog, fonts);
    drawer.setOwnCopies(ours);
    drawer.draw(list);
    if (regions) {
      // A picture under the regions that must not show through.
      DrawList other = list;
      other.commands.clear();
      other.background = Color::rgba8(255, 0, 255);
      drawer.draw(other);
      drawer.drawRegions(list, *regions);
    }
    std::vector<uint32_t> out(size_t(kW) * kH);
    SDL_RenderReadPixels(window.renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, out.data(), kW * 4);
    return out;
  }
};

int differing(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
  int n = 0;
  for (size_t i = 0; i < a.size(); ++i) n += a[i] != b[i];
  return n;
}

TEST(SoftBlit, DrawsRealSpritesAsSdlDoes) {
  SdlContext sdl{true};
  ASSERT_TRUE(sdl.ok()) << sdl.error();
  ASSERT_TRUE(TTF_WasInit() || TTF_Init() == 0);
  for (const char* name : {"panel", "background", "star", "button"}) ASSERT_TRUE(fs::exists(builtSprite(name))) << name;
  SpriteFrames frames;
  std::vector<uint32_t> sdls = frames.draw(false), ours = frames.draw(true);
  EXPECT_EQ(differing(sdls, ours), 0) << "a whole frame";
  // Redrawn rectangles over another picture: tiles, many at the edges of what sprites hide, and odd
  // ones off the pixel grid.
  std::vector<Rect> regions{{100.5f, 150.5f, 90, 200}, {230, 440, 40, 40}};
  for (float y = 0; y < SpriteFrames::kH; y += 3)
    for (float x = 0; x < SpriteFrames::kW; x += 3) regions.push_back({x, y, 3, 3});
  EXPECT_EQ(differing(frames.draw(false, &regions), frames.draw(true, &regions)), 0) << "redrawn rectangles";
  frames.list.commands.erase(frames.list.commands.begin());
  EXPECT_EQ(differing(frames.draw(false, &regions), frames.draw(true, &regions)), 0) << "no background picture";
}

}  // namespace
