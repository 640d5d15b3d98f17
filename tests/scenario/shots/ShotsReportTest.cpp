// The command line's headless shots: the report of a hand-worked fixture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "app/LevelRun.h"

namespace fs = std::filesystem;

namespace {

std::string assetsDir() {
  const char* env = std::getenv("PLINKORA_ASSETS");
  return env ? env : PLINKORA_BINARY_DIR "/assets";
}

// Reds at (0,4) and (0,6) around the column a straight shot goes up, and the target animal in the
// top-right cell. A level file plays as level 1, whose first launcher ball is always blue: the
// reports below name the launcher's red.
const char* kFixture =
    "MODE 2\nSIZE 11/70\nLIMIT 0/12\nCOLOR LIMIT 3\nSTARS 1000/2500/4000\nBOOSTS 1/1/1/1/1/1\n"
    "0 0 0 0 3 0 3 0 0 0 7\n";

nlohmann::ordered_json run(const std::vector<std::string>& extra) {
  fs::path dir = fs::path(PLINKORA_BINARY_DIR) / "tests" / "scenario" / "shots";
  fs::create_directories(dir);
  // Tests of this file run in parallel processes: each writes files of its own.
  std::string own = ::testing::UnitTest::GetInstance()->current_test_info()->name();
  fs::path level = dir / ("report_fixture_" + own + ".txt"), report = dir / ("report_fixture_" + own + ".json");
  std::ofstream(level) << kFixture;
  std::vector<std::string> args = {"--headless", "--level-file", level.string(), "--report", report.string(),
                                   "--assets", assetsDir(), "--seed", "7"};
  args.insert(args.end(), extra.begin(), extra.end());
  std::string error;
  auto options = ParseLevelRun(args, error);
  EXPECT_TRUE(options) << error;
  if (!options) return {};
  EXPECT_EQ(RunLevel(*options), 0);
  std::ifstream in(report);
  return nlohmann::ordered_json::parse(in);
}

}  // namespace

TEST(ShotsReport, ListsEachShotAndEndsWithTheFinalBoard) {
  nlohmann::ordered_json j = run({"--shots", "0 89.5", "--launcher-colors", "3"});
  ASSERT_TRUE(j.contains("shots"));
  ASSERT_EQ(j["shots"].size(), 2u);
  const auto& first = j["shots"][0];
  EXPECT_EQ(first["angle"], 0.0);
  EXPECT_FALSE(first["refused"]);
  EXPECT_EQ(first["landed"], nlohmann::ordered_json::array({0, 5}));
  EXPECT_EQ(first["rebounds"], 0);
  EXPECT_EQ(first["movesLeft"], j["shots"][1]["movesLeft"]);  // the flat second shot spent nothing
  EXPECT_TRUE(j["shots"][1]["refused"]);
  EXPECT_EQ(j["shots"][1]["landed"], nlohmann::ordered_json::array({-1, -1}));
  EXPECT_EQ(first["ball"], "red");
  EXPECT_EQ(first["popped"], 3);
  EXPECT_EQ(first["dropped"], 0);
  EXPECT_EQ(first["score"], 30);
  EXPECT_EQ(first["state"], "Playing");
  EXPECT_EQ(j["board"][0], nlohmann::ordered_json::array({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7}));
  EXPECT_EQ(j["score"], 30);
  // The last keys are the final board, state, score and stars.
  std::vector<std::string> keys;
  for (auto it = j.begin(); it != j.end(); ++it) keys.push_back(it.key());
  ASSERT_GE(keys.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(keys.end() - 4, keys.end()),
            (std::vector<std::string>{"board", "state", "score", "stars"}));
}

TEST(ShotsReport, TheBotPlaysTheLevelToItsEnd) {
  for (std::string bot : {"first-valid", "random", "greedy", "swap"}) {
    nlohmann::ordered_json j = run({"--bot", bot});
    ASSERT_TRUE(j.contains("shots")) << bot;
    EXPECT_FALSE(j["shots"].empty()) << bot;
    std::string state = j["state"];
    EXPECT_TRUE(state == "Win" || state == "GameOver") << bot << ": " << state;
  }
}

TEST(ShotsReport, ABotsPictureIsTakenOnceTheWinDialogHasCountedIn) {
  // Level 1, which this seed's bot wins: the picture is the one --until-idle takes, the stars and
  // the score of the win dialog counted in.
  const fs::path dir = fs::path(PLINKORA_BINARY_DIR) / "tests" / "scenario" / "shots";
  fs::create_directories(dir);
  std::string pictures[2];
  for (int idle = 0; idle < 2; ++idle) {
    const fs::path png = dir / ("bot_win_" + std::to_string(idle) + ".png");
    std::vector<std::string> args = {"--headless", "--level", "1", "--bot", "greedy", "--seed", "7",
                                     "--assets", assetsDir(), "--screen", "270x480", "--screenshot", png.string(),
                                     "--report", (dir / "bot_win.json").string()};
    if (idle) args.push_back("--until-idle");
    std::string error;
    auto options = ParseLevelRun(args, error);
    ASSERT_TRUE(options) << error;
    ASSERT_EQ(RunLevel(*options), 0);
    std::ifstream in(png, std::ios::binary);
    pictures[idle].assign(std::istreambuf_iterator<char>(in), {});
    ASSERT_FALSE(pictures[idle].empty());
    fs::remove(png);
  }
  std::ifstream in(dir / "bot_win.json");
  EXPECT_EQ(nlohmann::ordered_json::parse(in)["state"], "Win");
  EXPECT_TRUE(pictures[0] == pictures[1]) << "the bot's picture is taken before the win dialog has counted in";
}

TEST(ShotsReport, AStrategyBotPlaysTheSameGameForTheSameSeed) {
  nlohmann::ordered_json a = run({"--bot", "greedy"});
  nlohmann::ordered_json b = run({"--bot", "greedy"});
  EXPECT_EQ(a["shots"], b["shots"]);
  EXPECT_EQ(a["board"], b["board"]);
}

TEST(ShotsReport, BadShotOptionsAreRefusedWithAReason) {
  for (auto bad : std::vector<std::vector<std::string>>{
           {"--headless", "--level", "1", "--shots", "up"},
           {"--headless", "--level", "1", "--shots", "95"},
           {"--headless", "--level", "1", "--bot", "smart"},
           {"--headless", "--level", "1", "--shots"}}) {
    std::string error;
    EXPECT_FALSE(ParseLevelRun(bad, error));
    EXPECT_FALSE(error.empty());
  }
}
