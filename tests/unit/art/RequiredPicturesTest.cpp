/*
 * Checks that pictures needed by code and by data files are present in the sprite list. One test
 * runs against the built assets; the others use a list made in memory or small temporary folders,
 * so they can leave out chosen pictures and compare the exact report. The loader is installed on
 * an engine first, and the report or startup check then works from that loader.
 */
#include "board/RequiredPictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "board/BallColorNames.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/GameTypes.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SpriteList.h"

namespace fs = std::filesystem;

namespace {

std::string joined(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += "  " + l + "\n";
  return s;
}

bool has(const std::vector<std::string>& names, const std::string& n) {
  return std::find(names.begin(), names.end(), n) != names.end();
}

}  // namespace

// The real thing: the built art has every picture the code builds and every one the data files name.
TEST(RequiredPictures, BuiltArtHasEveryPictureTheGameScreenUses) {
  std::string assets = std::string(PLINKORA_BINARY_DIR) + "/assets";
  // Stops early with a hint, since without the list the report could say nothing about single
  // pictures.
  ASSERT_TRUE(fs::exists(assets + "/sprites/sprites.txt")) << "build the assets first";
  engine::Engine engine;
  engine::SceneLoader& loader = engine::SceneLoader::install(engine, assets);
  registerGameTypes(loader.types().behaviours, loader.types().handlers);
  std::vector<std::string> missing = MissingPictureReport(loader);
  EXPECT_TRUE(missing.empty()) << missing.size() << " pictures missing:\n" << joined(missing);
}

// Ball names are derived from the colour codes, starting at 1, so a new kind is covered without
// editing this test. The frame groups are only sampled.
TEST(RequiredPictures, CoverEveryBallKindAndTheFrameGroups) {
  std::vector<std::string> names = RequiredPictures();
  for (int code = 1; code < kBallColorCount; ++code)
    EXPECT_TRUE(has(names, "ball_" + std::string(BallColorName(code)))) << BallColorName(code);
  for (const char* n : {"ball_line_3", "ball_bomb_0", "ball_up_3", "mark_close_4", "mark_lock_0", "mark_glass_break_3",
                        "animal_bare_3", "animal_yellow_1_3", "pop_5", "icepop_0", "praise_4", "pointer_glow",
                        "launcher_inner_fire_3", "target_Boss"})
    EXPECT_TRUE(has(names, n)) << n;
  EXPECT_FALSE(has(names, "ball_none"));
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
  // Equal names are neighbours in a sorted list, so together with the check above this rules out
  // duplicates.
  EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
}

// An empty list counts as unknown and reports nothing, rather than every picture. Once it has
// entries, exactly the two left out are reported, in sorted order.
TEST(RequiredPictures, MissingNamesAreListedAndAnUnknownListChecksNothing) {
  engine::SpriteList sprites;
  EXPECT_TRUE(MissingRequiredPictures(sprites).empty());
  for (const std::string& n : RequiredPictures())
    if (n != "ball_violetYellow" && n != "mark_cloud") sprites.add(n);
  EXPECT_EQ(MissingRequiredPictures(sprites), (std::vector<std::string>{"ball_violetYellow", "mark_cloud"}));
}

// A small asset folder: its sprite list lacks one code-built picture, and its scene names a picture
// that was never drawn. The startup check logs both as errors.
TEST(RequiredPictures, StartupCheckLogsEachMissingPictureAsAnError) {
  fs::path dir = fs::temp_directory_path() / "plinkora_required_pictures_test";
  // The folder name is fixed, so leftovers of an interrupted run are cleared before it is filled.
  fs::remove_all(dir);
  fs::create_directories(dir / "sprites");
  fs::create_directories(dir / "scenes");
  {
    // Both streams live in this inner block so that they are flushed and closed before the loader
    // reads the files.
    std::ofstream list(dir / "sprites" / "sprites.txt");
    for (const std::string& n : RequiredPictures())
      if (n != "pop_3") list << n << "\n";
    std::ofstream scene(dir / "scenes" / "tiny.json");
    scene << R"({"objects": [{"name": "Pot", "components": [{"SpriteRenderer": {"sprite": "pot_of_gold"}}]}]})";
  }
  engine::Engine engine;
  engine::SceneLoader& loader = engine::SceneLoader::install(engine, dir.string());
  // Capturing starts after the loader is installed, so the loop over the records below sees only
  // what was logged from here on.
  engine::LogCapture log;
  // One for pop_3, absent from the list, and one for pot_of_gold, named by the scene.
  EXPECT_EQ(CheckRequiredPictures(loader), 2);
  EXPECT_TRUE(log.contains("missing picture 'pop_3'"));
  EXPECT_TRUE(log.contains("unknown sprite 'pot_of_gold'"));
  for (const engine::LogRecord& r : log.records()) EXPECT_EQ(r.level, engine::LogLevel::Error) << r.message;
  fs::remove_all(dir);
}

// With an empty folder the report is a single line about the list, not one line for each required
// picture.
TEST(RequiredPictures, WithoutASpriteListTheCheckSaysSoOnce) {
  fs::path dir = fs::temp_directory_path() / "plinkora_required_pictures_nolist";
  fs::remove_all(dir);
  fs::create_directories(dir);
  engine::Engine engine;
  engine::SceneLoader& loader = engine::SceneLoader::install(engine, dir.string());
  std::vector<std::string> lines = MissingPictureReport(loader);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("no sprite list"), std::string::npos);
  fs::remove_all(dir);
}
