/*
 * Renders the showcase scene offscreen and checks its pixels, its layout and its button. The
 * parameterised test loads the built assets, runs frames through a HeadlessRunner that has an
 * OffscreenCapture, saves a PNG, and samples the reloaded picture at the places CanvasLayout
 * computes for the panel. A second test renders twice from one seed and compares the raw bytes.
 * The last one runs with no capture and looks at scene objects and the button's scale. Tests that
 * compare pictures set the global seed before they build the scene, and tests that tap or press
 * add UiSystem first.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>

#include "app/Presentation.h"
#include "app/Showcase.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/sdl/OffscreenCapture.h"
#include "engine/sdl/SdlContext.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasLayout.h"
#include "engine/ui/UiSystem.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

struct Pixel {
  int r, g, b;
};

// Rows are stepped by pitch, since a row may be padded beyond its pixels. Copying only
// BytesPerPixel bytes into a zeroed value serves 3-byte and 4-byte formats alike and avoids an
// unaligned read. The caller keeps x and y inside the surface.
Pixel at(SDL_Surface* s, int x, int y) {
  Uint32 v = 0;
  const Uint8* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
  std::memcpy(&v, row + x * s->format->BytesPerPixel, s->format->BytesPerPixel);
  Uint8 r, g, b;
  SDL_GetRGB(v, s->format, &r, &g, &b);
  return {r, g, b};
}

// Compares channel by channel with an inclusive tolerance: at tol 10, a red of 200 matches 210 but
// not 211.
bool near(Pixel a, Pixel b, int tol) {
  return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}

// A variable that is set but empty counts as unset, so both cases fall back to the build folder.
fs::path assetsDir() {
  const char* env = std::getenv("PLINKORA_ASSETS");
  return env && *env ? fs::path(env) : fs::path(PLINKORA_BINARY_DIR) / "assets";
}

// The parameter is the screen size, which is also the size expected of the saved picture.
class ShowcaseRender : public ::testing::TestWithParam<Vec2> {};

TEST_P(ShowcaseRender, SavesARealFrameWithThePanelWhereTheLayoutPutsIt) {
  Vec2 screen = GetParam();
  SdlContext sdl(false);
  ASSERT_TRUE(sdl.ok()) << sdl.error();
  Presentation pres;
  ASSERT_TRUE(pres.load(assetsDir()));
  ASSERT_TRUE(pres.catalog.contains("panel")) << "build the assets first";
  Random::global().setSeed(3);
  Engine engine;
  engine.addSystem<UiSystem>(engine);
  OffscreenCapture capture(*pres.builder, pres.fonts);
  HeadlessRunner runner(engine, screen, &capture);
  Showcase sc = Showcase::build(engine, pres.catalog, pres.assets);
  runner.runFrames(30);

  // The size goes into the name, as in showcase_540x960.png, so the instances of this test do not
  // overwrite each other's pictures.
  fs::path out = fs::path(PLINKORA_BINARY_DIR) / "tests" / "scenario" / "showcase" /
                 ("showcase_" + std::to_string(int(screen.x)) + "x" + std::to_string(int(screen.y)) + ".png");
  fs::create_directories(out.parent_path());
  ASSERT_TRUE(runner.screenshot(out.string()));
  SDL_Surface* shot = IMG_Load(out.c_str());
  ASSERT_NE(shot, nullptr) << IMG_GetError();
  EXPECT_EQ(shot->w, int(screen.x));
  EXPECT_EQ(shot->h, int(screen.y));

  // Not blank: a real picture has many colours.
  std::set<int> colours;
  for (int y = 0; y < shot->h; y += 7)
    for (int x = 0; x < shot->w; x += 7) {
      Pixel p = at(shot, x, y);
      // Each channel is cut to 5 bits and packed into one key, so shades closer than about 8 steps
      // mostly count as one colour. For example (255, 128, 64) becomes 31, 16, 8 and the key
      // 32264.
      colours.insert((p.r / 8) << 10 | (p.g / 8) << 5 | (p.b / 8));
    }
  EXPECT_GT(colours.size(), 200u);

  // The panel: its cream inside shows where the layout placed the panel, and not just above it.
  SDL_Surface* panelPic = IMG_Load(pres.catalog.find("panel")->file.c_str());
  ASSERT_NE(panelPic, nullptr);
  // The conversion gives a fixed 4-byte layout whatever format the picture file decodes to. The
  // middle pixel then serves as the reference colour for the samples below.
  SDL_Surface* panelRgb = SDL_ConvertSurfaceFormat(panelPic, SDL_PIXELFORMAT_RGBA32, 0);
  Pixel cream = at(panelRgb, panelRgb->w / 2, panelRgb->h / 2);
  Rect panel = CanvasLayout::screenRectOf(*sc.panel.get(), screen);
  float sf = sc.canvas->getComponent<Canvas>()->scaleFactor(screen);
  // The panel's width and top are fixed in canvas units, so the expected pixels follow from the
  // scale factor: a factor of 0.5 would give 450 and 60.
  EXPECT_NEAR(panel.w, 900 * sf, 0.5f);
  EXPECT_NEAR(panel.y, 120 * sf, 0.5f);
  // Samples a tenth of the way in from the left at half height; the next check goes down to 93% of
  // the height, so a panel drawn too high or too short fails.
  int px = int(panel.x + panel.w * 0.1f), py = int(panel.y + panel.h * 0.5f);
  EXPECT_TRUE(near(at(shot, px, py), cream, 10)) << "at " << px << "," << py;
  EXPECT_TRUE(near(at(shot, int(panel.center().x), int(panel.y + panel.h * 0.93f)), cream, 10));
  // Twelve pixels above the top edge must not be cream. The clamp keeps the row inside the picture
  // if the panel starts less than 12 pixels down.
  EXPECT_FALSE(near(at(shot, px, std::max(0, int(panel.y) - 12)), cream, 10));

  // The button on the panel takes a tap: the board does not see it, the sound plays.
  Rect button = CanvasLayout::screenRectOf(*sc.button.get(), screen);
  EXPECT_TRUE(panel.contains(button.center()));
  runner.tap(button.center());
  EXPECT_EQ(*sc.taps, 1);
  EXPECT_EQ(runner.audio().count("newtap"), 1);

  SDL_FreeSurface(panelRgb);
  SDL_FreeSurface(panelPic);
  SDL_FreeSurface(shot);
}

INSTANTIATE_TEST_SUITE_P(Screens, ShowcaseRender, ::testing::Values(Vec2{540, 960}, Vec2{1080, 1920}, Vec2{720, 1600}),
                         [](const auto& info) {
                           // The suffix is of the form 540x960 because gtest allows only letters,
                           // digits and underscores in a parameter name.
                           return std::to_string(int(info.param.x)) + "x" + std::to_string(int(info.param.y));
                         });

TEST(ShowcaseRender, SameSeedSameFrame) {
  SdlContext sdl(false);
  Presentation pres;
  ASSERT_TRUE(pres.load(assetsDir()));
  auto render = [&] {
    // Reseeding inside the lambda gives both calls the same random sequence; with the seed set
    // once outside, the second render would go on from where the first stopped.
    Random::global().setSeed(11);
    Engine engine;
    OffscreenCapture capture(*pres.builder, pres.fonts);
    HeadlessRunner runner(engine, {540, 960}, &capture);
    Showcase::build(engine, pres.catalog, pres.assets);
    runner.runFrames(20);
    SDL_Surface* s = capture.render(engine, runner.screen());
    // The pixels are copied out before the capture and the engine end with the lambda. The copy
    // covers pitch times height, so row padding is compared too.
    std::vector<Uint8> bytes(static_cast<Uint8*>(s->pixels), static_cast<Uint8*>(s->pixels) + s->pitch * s->h);
    return bytes;
  };
  EXPECT_EQ(render(), render());
}

// The kit's corner comes from its scene file; the panel's button grows while it is held.
TEST(ShowcaseRender, TheKitCornerIsPlacedFromItsSceneAndTheButtonAnswersPresses) {
  Presentation pres;
  ASSERT_TRUE(pres.load(assetsDir()));
  Engine engine;
  engine.addSystem<UiSystem>(engine);
  Vec2 screen{540, 960};
  // No capture is passed here: the checks read object state, and the layout needs only the screen
  // size.
  HeadlessRunner runner(engine, screen);
  Showcase sc = Showcase::build(engine, pres.catalog, pres.assets);
  for (const char* name : {"Twinkles/Star0", "Glint", "Bobber", "Blast", "KitCanvas/Hint"})
    EXPECT_NE(engine.find(name), nullptr) << name;
  GameObject* bobber = engine.find("Bobber");
  float y0 = bobber->position().y;
  runner.runFrames(24);
  EXPECT_GT(bobber->position().y, y0 + 0.2f) << "the looping tween lifts it";
  // Searching backwards from position 0 can match only at the start, so this is a prefix test that
  // leaves the number of the animation frame open.
  EXPECT_EQ(engine.find("Blast")->getComponent<SpriteRenderer>()->sprite.rfind("bomb_effect_", 0), 0u);

  Vec2 centre = CanvasLayout::screenRectOf(*sc.button.get(), screen).center();
  // The press is held for ten frames so that the scale can reach 1.1 before it is read. Releasing
  // at the same point brings it back to 1 and completes exactly one tap.
  runner.press(centre);
  runner.runFrames(10);
  EXPECT_NEAR(sc.button->localScale().x, 1.1f, 1e-3f);
  runner.release(centre);
  runner.runFrames(10);
  EXPECT_NEAR(sc.button->localScale().x, 1.0f, 1e-3f);
  EXPECT_EQ(*sc.taps, 1);
}

}  // namespace
