// Frames of a real shot drawn offscreen: the aim dots while the finger is down, the ball in flight,
// the pop flashes and the falling balls. The PNGs are kept in the build folder for a look.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>

#include "app/HeadlessShots.h"
#include "app/Presentation.h"
#include "ball/AimRules.h"
#include "ball/DrawLine.h"
#include "ball/ball.h"
#include "board/BallCreator.h"
#include "board/ColorBallScript.h"
#include "board/Grid.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameTypes.h"
#include "engine/scene/SceneLoader.h"
#include "engine/sdl/OffscreenCapture.h"
#include "engine/sdl/SdlContext.h"
#include "engine/ui/UiSystem.h"
#include "level/QApp.h"
#include "level/Util.h"
#include "play/mainscript.h"

namespace fs = std::filesystem;

namespace {

// Fires one red ball straight up on a fixed board and proves by pixels that each stage of the shot
// is drawn. levelText() supplies the board, and the test compares every later picture with an idle
// one through difference(), in a small box around the place where something should appear. Those
// places are world positions projected by the main camera at the capture's screen size. No frame
// runs between taking a picture and reading the position of what it shows, so the two agree.
std::string assetsDir() {
  const char* env = std::getenv("PLINKORA_ASSETS");
  return env ? env : PLINKORA_BINARY_DIR "/assets";
}

// Column 5 is open in all three rows, with reds (3) at columns 4 and 6 of the top row. A red shot
// straight up therefore lands in row 0, column 5 and makes three. The yellows (5) at column 4 of
// the two rows below then have nothing left to hang from.
std::string levelText() {
  // Reds to pop in the top row, a yellow pair hanging from them, the target animal far right.
  std::vector<std::vector<int>> rows = {{2, 2, 1, 1, 3, 0, 3, 1, 1, 2, 7}, {2, 1, 1, 0, 5, 0, 1, 1, 2, 2},
                                        {0, 0, 0, 0, 5, 0, 0, 0, 0, 0, 0}};
  std::ostringstream t;
  t << "MODE 2\nSIZE 11/70\nLIMIT 0/40\nCOLOR LIMIT 3\nSTARS 1000/2500/4000\nBOOSTS 1/1/1/1/1/1\n";
  for (int r = 0; r < 70; ++r) {
    std::vector<int> row = r < static_cast<int>(rows.size()) ? rows[r] : std::vector<int>{};
    // Fills every row up to 11 codes: the second row has ten and gets one more 0, and rows 3 to 69
    // are all zeros.
    row.resize(11, 0);
    for (int c = 0; c < 11; ++c) t << (c ? " " : "") << row[c];
    t << "\n";
  }
  return t.str();
}

struct Rgb {
  int r, g, b;
};

Rgb pixel(SDL_Surface* s, int x, int y) {
  // Starts at zero because the copy below fills only BytesPerPixel bytes, three of the four for a
  // 24-bit picture.
  Uint32 v = 0;
  // Steps by pitch, not by width, since surface rows may be padded. The coordinates are not
  // checked here; difference() keeps them inside.
  const Uint8* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
  std::memcpy(&v, row + x * s->format->BytesPerPixel, s->format->BytesPerPixel);
  Uint8 r, g, b;
  SDL_GetRGB(v, s->format, &r, &g, &b);
  return {r, g, b};
}

// Counts the clearly changed pixels in a square of 2 * half a side, cut off at the picture's
// edges. The bounds come from a, so b must be at least as large.
int difference(SDL_Surface* a, SDL_Surface* b, int cx, int cy, int half) {
  int changed = 0;
  for (int y = std::max(0, cy - half); y < std::min(a->h, cy + half); ++y)
    for (int x = std::max(0, cx - half); x < std::min(a->w, cx + half); ++x) {
      Rgb p = pixel(a, x, y), q = pixel(b, x, y);
      // The three channel differences are summed: 20 in each gives 60 and does not count, 21 in
      // each gives 63 and does.
      if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 60) ++changed;
    }
  return changed;
}

}  // namespace

TEST(ShotFrames, DotsFlightPopsAndFallsAreDrawn) {
  const engine::Vec2 screen{540, 960};
  // Declared first and so destroyed last, after the presentation, the engine and the capture.
  engine::SdlContext sdl(false);
  ASSERT_TRUE(sdl.ok()) << sdl.error();
  Presentation pres;
  ASSERT_TRUE(pres.load(assetsDir()));
  engine::Engine e;
  e.addSystem<engine::UiSystem>(e);
  e.addSystem<engine::PhysicsSystem>(e);
  engine::OffscreenCapture capture(*pres.builder, pres.fonts);
  engine::HeadlessRunner runner(e, screen, &capture);
  engine::Prefs::global().deleteAll();
  engine::Prefs::global().setInt("OpenLevel", 1);
  QApp::Instance().loadLevelFromResource = true;
  Util::SetAppContentPath(assetsDir() + "/");
  // Must be set before the scene is loaded, because the board is built from it.
  BallCreator::levelTextOverride = levelText();
  auto& loader = engine::SceneLoader::install(e, assetsDir());
  registerGameTypes(loader.types().behaviours, loader.types().handlers);
  std::string error;
  ASSERT_TRUE(e.scenes().loadNow("game", engine::LoadMode::Single, &error)) << error;
  ASSERT_TRUE(WaitForBoard(runner));

  fs::path dir = fs::path(PLINKORA_BINARY_DIR) / "tests" / "scenario" / "shots";
  fs::create_directories(dir);
  auto shot = [&](const char* name) {
    std::string path = (dir / name).string();
    EXPECT_TRUE(runner.screenshot(path));
    // Reads the saved PNG back, so the comparisons see what was written. The caller owns the
    // surface, which is null if loading failed.
    return IMG_Load(path.c_str());
  };

  Grid* slot = mainscript::SlotOf(mainscript::Instance->boxCatapult);
  // Red, to match the two reds on the board. It is set before the idle picture, so the new colour
  // is not counted as a change later.
  slot->Busy()->getComponent<ColorBallScript>()->SetColor(3);
  SDL_Surface* idle = shot("shot_0_idle.png");

  // Finger down straight up: the dots of the first segment appear above the launcher.
  engine::Vec2 L = mainscript::Instance->boxCatapult->position().xy();
  auto* cam = engine::Camera::main(e);
  engine::Vec2 press = cam->worldToScreen(AimPoint(L, 0, 4), screen);
  runner.press(press);
  runner.runFrames(3);
  SDL_Surface* aiming = shot("shot_1_aim.png");
  // The dot is looked for 4 / 1.5, about 2.67 world units, straight above the launcher. Of the 12
  // by 12 pixels around it, more than 10 have to differ.
  engine::Vec2 dot = cam->worldToScreen({L.x, L.y + 4 / 1.5f}, screen);
  EXPECT_GT(difference(idle, aiming, int(dot.x), int(dot.y), 6), 10) << "no aim dot drawn";

  // Release: the ball flies up.
  runner.release(press);
  runner.runFrames(6);
  SDL_Surface* flying = shot("shot_2_flight.png");
  engine::GameObject* ball = mainscript::Instance->newBall.get();
  ASSERT_NE(ball, nullptr);
  engine::Vec2 at = cam->worldToScreen(ball->position().xy(), screen);
  EXPECT_GT(difference(idle, flying, int(at.x), int(at.y), 8), 20) << "no ball in flight";

  // The flight ends, the reds pop and the yellow pair is let go half a second later.
  ASSERT_TRUE(runner.runUntil([] { return !BallCreator::droppedBubbles.empty(); }, 120));
  // Kept now, while the list holds the ball, to find it again for the last picture.
  BallRef yellow = BallCreator::droppedBubbles.front();
  runner.runFrames(8);
  SDL_Surface* pops = shot("shot_3_pops.png");
  // The cell the shot landed in. It is empty in the idle picture, so a change here comes from the
  // pop.
  engine::Vec3 cell = BallCreator::Instance->posByYX(0, 5);
  engine::Vec2 c = cam->worldToScreen(cell.xy(), screen);
  EXPECT_GT(difference(idle, pops, int(c.x), int(c.y), 12), 20) << "nothing at the pop";
  // Runs past the half second before the pair is let go, so the yellow ball has been falling for
  // about 0.3 s in the picture.
  runner.runSeconds(0.8);
  SDL_Surface* falling = shot("shot_4_fall.png");
  // The ball's position can only be read while it still exists.
  ASSERT_TRUE(yellow);
  engine::Vec2 y = cam->worldToScreen(yellow->position().xy(), screen);
  EXPECT_GT(difference(idle, falling, int(y.x), int(y.y), 8), 20) << "no falling ball drawn";
  for (SDL_Surface* s : {idle, aiming, flying, pops, falling})
    if (s) SDL_FreeSurface(s);
  // The override is static, so left in place it would also replace the board of a level loaded
  // later in this process.
  BallCreator::levelTextOverride.reset();
}
