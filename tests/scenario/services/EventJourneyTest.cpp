// The event file of a scripted journey with ads on, through the app as a user runs it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ProgramRun.h"

namespace fs = std::filesystem;
using Json = nlohmann::json;

TEST(EventJourney, TheEventFileHoldsTheJourneysEventsInOrder) {
  fs::path dir = fs::temp_directory_path() / ("plinkora-events-journey-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  // Videos are skipped after a second: the aim video pays nothing and level 2 is lost.
  Outcome r = RunCommand("cd " + dir.string() + " && env -u DISPLAY -u WAYLAND_DISPLAY " PLINKORA_BINARY_DIR
                         "/src/app/plinkora --headless --scene loading --data-dir data --input " PLINKORA_SOURCE_DIR
                         "/tests/scenario/services/events.txt --report end.json --set ad_headless_answer=skip");
  ASSERT_EQ(r.status, 0) << r.out;

  std::vector<Json> lines;
  std::ifstream in(dir / "data/events.jsonl");
  for (std::string l; std::getline(in, l);) lines.push_back(Json::parse(l));
  std::vector<std::string> names;
  int64_t last = 0;
  for (const Json& e : lines) {
    ASSERT_EQ(e.size(), 4u) << e;
    EXPECT_GE(e["time"].get<int64_t>(), last) << "in the order they happened";
    last = e["time"].get<int64_t>();
    names.push_back(e["service"] == "analytics" ? e["name"].get<std::string>()
                                                : e["service"].get<std::string>() + ":" + e["name"].get<std::string>());
  }
  // A new player: the attribution service is connected and the offer wall hears of the levels passed;
  // each start's configuration pull names the package.
  const std::vector<std::string> expected = {
      "attribution:connect", "[PKG]com.Quorvane.Plinkora", "[Game]Played", "[Level]1", "[Level]", "offerwall:PassedLevel1", "LevelPassed_en",
      "FullAdsByLevel", "[Game]Won",
      "[Game]PreLevelVideo", "VideoAdsByLevel", "[Game]Played", "[Level]2", "[Level]", "[Level]1",
      "[Game]NoMoves", "[Game]Lost", "[CurrentGems]", "[CurrentLevel]", "[PKG]com.Quorvane.Plinkora"};
  EXPECT_EQ(names, expected);
  if (names == expected) {
    EXPECT_EQ(lines[4]["params"], Json({{"level", "1"}}));
    EXPECT_EQ(lines[5]["params"], Json({{"value", "0"}}));
    EXPECT_EQ(lines[7]["params"], Json({{"group0", "1"}})) << "the interstitial after the win";
    EXPECT_EQ(lines[9]["params"], Json({{"aim", "1"}}));
    EXPECT_EQ(lines[14]["params"], Json({{"failed_cnt", "0"}})) << "level 1's failures, at level 2's first start";
    EXPECT_EQ(lines[18]["params"], Json({{"CurrentLevel", "2"}}));
  }

  std::ifstream reportFile(dir / "end.json");
  Json report = Json::parse(reportFile);
  EXPECT_EQ(report["events"].size(), lines.size()) << "the report lists the same events";
  EXPECT_EQ(report["prefs"]["Complete_AdDisplay_Count"], 2) << "one interstitial, one video";
  fs::remove_all(dir);
}
