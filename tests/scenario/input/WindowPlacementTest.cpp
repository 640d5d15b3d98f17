// The window opens where it was left: a real SDL window (on the dummy video driver) moved, sized and
// switched to full screen, its placement written and read back, and files that hold no sane placement.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/sdl/SdlContext.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/sdl/WindowPlacement.h"

namespace {

namespace fs = std::filesystem;

// Checks how a window's placement is applied, read back, saved and loaded. The fixture opens a 270
// by 480 window before each test and gives it a folder of its own for placement files. Some tests
// drive the window through restore() and read the result from placement(), while others feed
// hand-written text to WindowPlacement::load(). The first test joins both halves by restoring a
// saved file into a second window.
class Placement : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(sdl_.ok()) << sdl_.error();
    std::string error;
    ASSERT_TRUE(window_.open("Plinkora", 270, 480, engine::RendererChoice::Software, true, error)) << error;
    // The running test's name is part of the path, so tests of this fixture don't read each
    // other's files.
    dir_ = fs::temp_directory_path() / ("plinkora-window-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path file(const std::string& text) {
    fs::path f = dir_ / engine::WindowPlacement::kFileName;
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // caller loads it.
    std::ofstream(f) << text;
    return f;
  }

  // Declared before window_, so SDL starts before the window is constructed and outlives it on
  // destruction.
  engine::SdlContext sdl_{true};
  engine::SdlWindow window_;
  fs::path dir_;
};

TEST_F(Placement, APlacementIsRestoredKeptThroughFullScreenAndReadBack) {
  window_.restore({40, 30, 300, 500, false});
  engine::WindowPlacement now = window_.placement();
  EXPECT_EQ(now.x, 40);
  EXPECT_EQ(now.y, 30);
  EXPECT_EQ(now.width, 300);
  EXPECT_EQ(now.height, 500);
  EXPECT_FALSE(now.fullscreen);

  window_.toggleFullscreen();
  ASSERT_TRUE(window_.fullscreen());
  now = window_.placement();
  EXPECT_TRUE(now.fullscreen);
  EXPECT_EQ(now.width, 300) << "full screen keeps the windowed size for the next start";

  fs::path f = dir_ / engine::WindowPlacement::kFileName;
  ASSERT_TRUE(now.save(f));
  // The file was saved while in full screen, so it must carry both the windowed bounds and the
  // full screen flag.
  auto back = engine::WindowPlacement::load(f);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->x, 40);
  EXPECT_EQ(back->height, 500);
  EXPECT_TRUE(back->fullscreen);

  window_.toggleFullscreen();
  EXPECT_FALSE(window_.fullscreen());
  engine::SdlWindow next;
  std::string error;
  ASSERT_TRUE(next.open("Plinkora", 270, 480, engine::RendererChoice::Software, true, error)) << error;
  next.restore(*back);
  EXPECT_TRUE(next.fullscreen()) << "a window left full screen opens full screen";
}

TEST_F(Placement, APositionOffEveryDisplayIsNotUsed) {
  engine::WindowPlacement before = window_.placement();
  // Position and size are judged separately: 20000, 20000 is dropped and the old position stays,
  // yet the width of 320 is taken.
  window_.restore({20000, 20000, 320, 560, false});
  engine::WindowPlacement now = window_.placement();
  EXPECT_EQ(now.x, before.x);
  EXPECT_EQ(now.y, before.y);
  EXPECT_EQ(now.width, 320);
}

TEST_F(Placement, FilesWithoutASanePlacementGiveNone) {
  EXPECT_FALSE(engine::WindowPlacement::load(dir_ / "missing.txt"));
  // In turn: an empty file, a missing size, a zero size, a size that is no number, a width too
  // large, and a full screen flag that is a word.
  for (const char* text : {"", "position 1 2\n", "position 1 2\nsize 0 0\n", "size 300 x\n",
                           "size 99999 500\n", "position 1 2\nsize 300 500\nfullscreen yes\n"})
    EXPECT_FALSE(engine::WindowPlacement::load(file(text))) << text;
  // The lines may come in another order, x may be negative, an unknown key is skipped, and a
  // missing full screen line means windowed.
  auto ok = engine::WindowPlacement::load(file("size 300 500\nposition -10 20\nunknown 1\n"));
  ASSERT_TRUE(ok);
  EXPECT_EQ(ok->x, -10);
  EXPECT_FALSE(ok->fullscreen);
}

}  // namespace
