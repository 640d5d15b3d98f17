// Calibration by bot play: the level curve it aims at, and a small fixture set whose calibrated
// files it reproduces for a seed.
#include <gtest/gtest.h>

#include "Calibration.h"
#include "ToolRun.h"

namespace fs = std::filesystem;

namespace {

const fs::path kFixtures = fs::path(PLINKORA_SOURCE_DIR) / "tests/scenario/tools/fixtures";

std::string read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(Calibration, TheCurveFallsInWavesAndStaysPlayable) {
  for (int level = 31; level <= 300; ++level) {
    double rate = IntendedPassRate(level);
    EXPECT_GE(rate, 0.05) << level;
    EXPECT_LE(rate, 0.95) << level;
    // The hard one closing each wave of ten, then an easy one.
    if (level % 10 == 0) {
      EXPECT_LT(rate, IntendedPassRate(level - 1)) << level;
      EXPECT_LT(rate, IntendedPassRate(level + 1) - 0.2) << level;
    }
  }
  EXPECT_GT(IntendedPassRate(31), IntendedPassRate(291));
}

TEST(Calibration, MovesAreTheFewestThatLetTheIntendedShareWin) {
  std::vector<SimResult> runs(10);
  for (int i = 0; i < 10; ++i) {
    runs[i].ok = true;
    runs[i].run.won = i < 8;
    runs[i].run.movesLeft = 50 - (10 + i);  // of 50 moves the winners spent 10..17
  }
  EXPECT_EQ(MovesForPassRate(runs, 0.5, 50), 14);
  EXPECT_EQ(MovesForPassRate(runs, 0.8, 50), 17);
  EXPECT_EQ(MovesForPassRate(runs, 0.9, 50), 50);  // more than ever win
  // The file's limit is what the level start eases down to those moves.
  EXPECT_EQ(FileLimitForFirstTry(14, 50), 19);
  EXPECT_EQ(FileLimitForFirstTry(25, 50), 35);
}

TEST(Calibration, ASmallFixtureSetIsReproducedForASeed) {
  ScratchDir dir("calibration");
  std::string files;
  for (const char* f : {"31.txt", "40.txt"}) {
    fs::copy_file(kFixtures / f, dir.path / f);
    files += std::string(" ") + f;
  }
  ToolOutcome r = RunTool(PLINKORA_SIM_TOOL, "--calibrate --write --runs 8 --jobs 3 --seed 1 --record rec.json" + files, dir.path);
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  for (const char* f : {"31.txt", "40.txt"}) {
    std::string got = read(dir.path / f), want = read(kFixtures / "calibrated" / f);
    EXPECT_TRUE(got == want) << f << " begins\n" << got.substr(0, 80) << "\ninstead of\n" << want.substr(0, 80);
  }
  nlohmann::json record = nlohmann::json::parse(read(dir.path / "rec.json"));
  ASSERT_EQ(record.size(), 2u);
  EXPECT_EQ(record[0]["level"], 31);
  EXPECT_EQ(record[1]["runs"], 8);
  // The curve of the record, as SVG drawn by the tool.
  ToolOutcome curve = RunTool(PLINKORA_SIM_TOOL, "--curve curve.svg --record rec.json", dir.path);
  ASSERT_EQ(curve.status, 0) << curve.err;
  EXPECT_NE(read(dir.path / "curve.svg").find("<polyline"), std::string::npos);
}

}  // namespace
