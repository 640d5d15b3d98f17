#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "SpritePackWriter.h"
#include "engine/render/Lz4Block.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/render/SpritePack.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/SdlDrawer.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr int kW = 300, kH = 400;

fs::path builtSprites() {
  const char* env = std::getenv("PLINKORA_ASSETS");
  return (env && *env ? fs::path(env) : fs::path(PLINKORA_BINARY_DIR) / "assets") / "sprites";
}

// A folder of a few built sprites: one without alpha (the background), pictures with it.
struct SpriteFolder {
  fs::path dir = fs::temp_directory_path() / ("plinkora-pack-" + std::to_string(::getpid()));
  std::vector<std::string> names = {"background", "panel", "ball_addBlue"};
  SpriteFolder() {
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream index(dir / "sprites.txt");
    for (const std::string& n : names) {
      fs::copy_file(builtSprites() / (n + ".png"), dir / (n + ".png"));
      index << n << "\n";
    }
  }
  ~SpriteFolder() { fs::remove_all(dir); }
};

// Draws the same sprites, plain, scaled, turned and at many sizes, with a software renderer onto a
// picture in the window's own pixel format; returns its pixels.
std::vector<uint32_t> drawSprites(const SpriteCatalog& catalog, const std::vector<std::string>& names) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGB888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  FontLibrary fonts;
  {
    SdlDrawer drawer(renderer, catalog, fonts);
    DrawList list;
    list.screen = {kW, kH};
    list.background = Color::rgba8(40, 90, 160);
    float y = 40;
    for (const std::string& n : names) {
      for (float rotation : {0.0f, 25.0f}) {
        DrawCommand d;
        d.sprite = n;
        d.center = {rotation == 0 ? 80.0f : 220.0f, y};
        d.size = {97, 61};
        d.rotation = rotation;
        d.color = Color::rgba8(255, 255, 255, rotation == 0 ? 255 : 170);
        list.add(d);
      }
      y += 120;
    }
    // A picture drawn at ever new sizes stops getting copies of its own and is scaled as it is drawn.
    for (int size = 20; size < 32; ++size) {
      DrawCommand d;
      d.sprite = names.back();
      d.center = {float(size * 9 - 160), float(kH - 30)};
      d.size = {float(size), float(size)};
      if (size % 2) d.color = Color::rgba8(255, 200, 120, 190);
      if (size % 3) d.rotation = 15.0f * float(size % 3);
      list.add(d);
    }
    drawer.draw(list);
    SDL_RenderFlush(renderer);
  }
  std::vector<uint32_t> pixels(size_t(kW) * kH);
  for (int row = 0; row < kH; ++row)
    std::memcpy(&pixels[size_t(row) * kW], static_cast<uint8_t*>(surface->pixels) + row * surface->pitch, kW * 4);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
  return pixels;
}

size_t differing(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
  size_t n = 0;
  for (size_t i = 0; i < a.size(); ++i) n += a[i] != b[i];
  return n;
}

}  // namespace

// The pack the build writes draws every pixel as the PNGs it was made from, and a pack that
// cannot be read (a damaged block, a damaged index) leaves the PNGs to draw the same picture.
TEST(SpritePack, PackedSpritesDrawAsTheirPngsAndADamagedPackFallsBackToThem) {
  ASSERT_EQ(SDL_Init(0), 0);
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");  // smooth scaling, as the game draws
  SpriteFolder folder;
  SpriteCatalog pngs;
  ASSERT_TRUE(pngs.load(folder.dir));
  ASSERT_TRUE(pngs.packFile().empty());
  for (const std::string& n : folder.names) ASSERT_TRUE(pngs.contains(n)) << n;
  const std::vector<uint32_t> expected = drawSprites(pngs, folder.names);

  size_t packed = 0;
  std::string error;
  ASSERT_TRUE(WriteSpritePack(folder.dir, packed, error)) << error;
  EXPECT_EQ(packed, folder.names.size());
  SpriteCatalog catalog;
  ASSERT_TRUE(catalog.load(folder.dir));
  ASSERT_FALSE(catalog.packFile().empty());
  for (const std::string& n : folder.names) {
    const SpriteInfo* info = catalog.find(n);
    ASSERT_TRUE(info && info->packed) << n;
    EXPECT_EQ(info->width, pngs.find(n)->width) << n;
    EXPECT_EQ(info->height, pngs.find(n)->height) << n;
  }
  EXPECT_FALSE(catalog.find("background")->alpha);
  EXPECT_TRUE(catalog.find("panel")->alpha);
  EXPECT_EQ(differing(drawSprites(catalog, folder.names), expected), 0u);

  // Every block overwritten: each sprite is read from its PNG instead.
  const fs::path pack = folder.dir / SpritePack::kFileName;
  {
    const SpriteInfo* first = catalog.find(folder.names[0]);
    uint64_t blocks = first->packOffset;
    for (const std::string& n : folder.names) blocks = std::min(blocks, catalog.find(n)->packOffset);
    std::fstream f(pack, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(std::streamoff(blocks));
    std::string junk(size_t(fs::file_size(pack) - blocks), '\xf0');
    f.write(junk.data(), std::streamsize(junk.size()));
  }
  EXPECT_EQ(differing(drawSprites(catalog, folder.names), expected), 0u);

  // A cut index: the catalog reads the PNG headers instead.
  fs::resize_file(pack, 40);
  SpriteCatalog cut;
  ASSERT_TRUE(cut.load(folder.dir));
  EXPECT_TRUE(cut.packFile().empty());
  EXPECT_FALSE(cut.find("panel")->packed);
  EXPECT_EQ(cut.find("panel")->width, pngs.find("panel")->width);
  SDL_Quit();
}

// Malformed blocks are refused, never read or written out of bounds.
TEST(SpritePack, Lz4BlocksThatDoNotDecodeExactlyAreRefused) {
  struct Case {
    const char* what;
    std::vector<uint8_t> block;
    size_t outSize;
    bool ok;
  };
  const std::vector<Case> cases = {
      {"literals only", {0x30, 'a', 'b', 'c'}, 3, true},
      {"a match repeating the last byte", {0x15, 'a', 1, 0, 0x10, 'b'}, 1 + 9 + 1, true},
      {"a long literal run (15 + 15)", [] {
         std::vector<uint8_t> b = {0xf0, 15};
         b.insert(b.end(), 30, 'x');
         return b;
       }(), 30, true},
      {"output too short for the block", {0x30, 'a', 'b', 'c'}, 2, false},
      {"output left unfilled", {0x30, 'a', 'b', 'c'}, 4, false},
      {"literals past the end of the block", {0x50, 'a', 'b'}, 5, false},
      {"a match at offset zero", {0x15, 'a', 0, 0, 0x10, 'b'}, 11, false},
      {"a match before the start", {0x15, 'a', 2, 0, 0x10, 'b'}, 11, false},
      {"a match cut in its offset", {0x15, 'a', 1}, 10, false},
      {"a length cut in its run", {0xf0}, 15, false},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> out(c.outSize + 16, 0xee);
    EXPECT_EQ(decodeLz4Block(c.block.data(), c.block.size(), out.data(), c.outSize), c.ok) << c.what;
    for (size_t i = c.outSize; i < out.size(); ++i) ASSERT_EQ(out[i], 0xee) << c.what << ": wrote past the end";
  }
  std::vector<uint8_t> out(11);
  const uint8_t repeat[] = {0x15, 'a', 1, 0, 0x10, 'b'};
  ASSERT_TRUE(decodeLz4Block(repeat, sizeof repeat, out.data(), out.size()));
  EXPECT_EQ(std::string(out.begin(), out.end()), "aaaaaaaaaab");
}
