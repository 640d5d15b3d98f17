// How a level ends, through the app as a user runs it: a run from the loading screen replays frame
// for frame, a win's late falls count in the score saved, and a level opened by --level is played
// again by Retry after a win or a loss.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include <nlohmann/json.hpp>

#include "ProgramRun.h"

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

class EndOfLevel : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("plinkora-end-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Plays the script with a fresh data folder; the arguments before it choose the start.
  Outcome play(const std::string& args, const std::string& script) {
    fs::remove_all(dir_ / "data");
    std::ofstream(dir_ / "script.txt") << script;
    return RunCommand("cd " + dir_.string() + " && env -u DISPLAY -u WAYLAND_DISPLAY " PLINKORA_BINARY_DIR
                      "/src/app/plinkora --headless --data-dir data " +
                      args + " --input script.txt");
  }
  Json report(const std::string& name) const {
    std::ifstream in(dir_ / name);
    return in ? Json::parse(in, nullptr, false) : Json();
  }
  static int pref(const Json& r, const std::string& key) { return r["prefs"].value(key, -1); }

  fs::path dir_;
};

TEST_F(EndOfLevel, TwoRunsFromTheLoadingScreenReportTheSame) {
  // With the ads answering as they do by default: the level check, the calendar, a won level.
  const std::string script =
      "seed 1\nuntil idle\ntap Canvas/PlayMain\nuntil idle\ntap Canvas/DailyReawrd/Image/Sign\nuntil idle\n"
      "tap Canvas/BuyDone/Image/Close\nuntil idle\ntap Canvas/Map/Content/Level1\nuntil idle\n"
      "tap Canvas/MenuPlay/Image/Play\nuntil idle\nbot greedy\nuntil idle\nwait 10s\nuntil idle\nreport won.json\n";
  Json first;
  for (int run = 0; run < 2; ++run) {
    Outcome r = play("--scene loading", script);
    ASSERT_EQ(r.status, 0) << r.out;
    Json won = report("won.json");
    ASSERT_EQ(won["state"], "Win") << won.dump();
    if (run == 0) first = won;
    else EXPECT_EQ(won.dump(), first.dump());
  }
}

TEST_F(EndOfLevel, TheScoreSavedIsTheOneTheFallsEndWith) {
  // Level 5 with this seed throws its last bonus balls late: they land more than two seconds after
  // the board's own balls have started falling.
  Outcome r = play("--level 5 --verbose --set ad_headless_answer=nofill",
                   "seed 34\nbot greedy\nuntil idle\nwait 10s\nuntil idle\nreport end.json\n");
  ASSERT_EQ(r.status, 0) << r.out;
  std::smatch m;
  ASSERT_TRUE(std::regex_search(r.out, m, std::regex(R"(falls scored within ([0-9.]+) s)"))) << r.out;
  EXPECT_GT(std::stod(m[1]), 2.0) << "the fixture no longer has late falls";
  Json end = report("end.json");
  ASSERT_EQ(end["state"], "Win");
  EXPECT_EQ(pref(end, "Score5"), end["score"].get<int>()) << "the score saved is the one on the top bar";
  EXPECT_EQ(pref(end, "Level.005.StarsCount"), end["stars"].get<int>());
}

TEST_F(EndOfLevel, ALevelOpenedByNumberIsPlayedAgainByRetry) {
  const struct {
    int level;
    const char* ending;  // the taps from the level's end to its Retry
    const char* state;
  } cases[] = {
      {13, "tap Canvas/MenuComplete/Image/Retry\n", "Win"},
      {30, "tap Canvas/MenuPreGameOver/Image/Close\nuntil idle\ntap Canvas/MenuGameOver/Image/OnlyRetry/Retry\n",
       "GameOver"},
  };
  for (const auto& c : cases) {
    const std::string level = std::to_string(c.level);
    Outcome r = play("--level " + level + " --set ad_headless_answer=nofill",
                     std::string("seed 1\nbot greedy\nuntil idle\nwait 10s\nuntil idle\nreport end.json\n") + c.ending +
                         "wait 2s\nuntil idle\nreport again.json\n");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(r.out.find("is locked"), std::string::npos) << r.out;
    Json end = report("end.json"), again = report("again.json");
    ASSERT_EQ(end["state"], c.state) << level;
    EXPECT_EQ(again["scene"], Json::array({"game"})) << level;
    EXPECT_EQ(again["state"], "Playing") << level;
    EXPECT_EQ(again["score"], 0) << level;
    EXPECT_EQ(pref(again, "Lifes"), pref(end, "Lifes") - 1) << level << ": the retry takes a life";
    // A win there counts as anywhere: its stars, and the next level open.
    if (std::string(c.state) == "Win") {
      EXPECT_GT(pref(end, "Level.013.StarsCount"), 0);
      EXPECT_EQ(pref(end, "MaxLevel"), 14);
    } else {
      EXPECT_EQ(pref(end, "MaxLevel"), -1) << "a loss opens nothing";
    }
  }
}

}  // namespace
