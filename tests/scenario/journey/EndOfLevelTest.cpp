// How a level ends, through the app as a user runs it: a run from the loading screen replays frame
// for frame, a win's late falls count in the score saved, and a level opened by --level is played
// again by Retry after a win or a loss.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <thread>

#include <sched.h>

#include <nlohmann/json.hpp>

#include "ProgramRun.h"

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

// While it lives, this process and the programs it starts share two processors (the first two it
// may use), so threads wait for one another as on a busy machine.
class ShareTwoProcessors {
 public:
  ShareTwoProcessors() {
    if (sched_getaffinity(0, sizeof was_, &was_) != 0) return;
    cpu_set_t two;
    CPU_ZERO(&two);
    for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < 2; ++cpu)
      if (CPU_ISSET(cpu, &was_)) CPU_SET(cpu, &two), ++taken;
    pinned_ = sched_setaffinity(0, sizeof two, &two) == 0;
  }
  ~ShareTwoProcessors() {
    if (pinned_) sched_setaffinity(0, sizeof was_, &was_);
  }
  ShareTwoProcessors(const ShareTwoProcessors&) = delete;
  ShareTwoProcessors& operator=(const ShareTwoProcessors&) = delete;

 private:
  cpu_set_t was_{};
  bool pinned_ = false;
};

class EndOfLevel : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("plinkora-end-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Plays the script with a fresh data folder (in the folder `sub` when given); the arguments before
  // it choose the start.
  Outcome play(const std::string& args, const std::string& script, const std::string& sub = "") {
    const fs::path at = sub.empty() ? dir_ : dir_ / sub;
    fs::remove_all(at / "data");
    fs::create_directories(at);
    std::ofstream(at / "script.txt") << script;
    return RunCommand("cd " + at.string() + " && env -u DISPLAY -u WAYLAND_DISPLAY " PLINKORA_BINARY_DIR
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
  // With the ads answering as they do by default: the level check, the calendar, a won level. Both
  // plays run at once on two processors beside a busy thread, so their workers (the store's, the ad
  // network's, the level check's) answer late or early; a report after each step shows where two
  // plays part.
  const char* steps[] = {"",
                         "tap Canvas/PlayMain\n",
                         "tap Canvas/DailyReawrd/Image/Sign\n",
                         "tap Canvas/BuyDone/Image/Close\n",
                         "tap Canvas/Map/Content/Level1\n",
                         "tap Canvas/MenuPlay/Image/Play\n",
                         "bot greedy\n",
                         "wait 10s\n"};
  const int count = static_cast<int>(std::size(steps));
  std::string script = "seed 1\n";
  for (int i = 0; i < count; ++i) script += std::string(steps[i]) + "until idle\nreport step" + std::to_string(i) + ".json\n";
  ShareTwoProcessors pinned;
  for (int pair = 0; pair < 3; ++pair) {
    fs::remove_all(dir_ / "a");
    fs::remove_all(dir_ / "b");
    std::atomic<bool> playing{true};
    std::thread busy([&] {
      while (playing) {
      }
    });
    Outcome a, b;
    std::thread other([&] { a = play("--scene loading", script, "a"); });
    b = play("--scene loading", script, "b");
    other.join();
    playing = false;
    busy.join();
    ASSERT_EQ(a.status, 0) << a.out;
    ASSERT_EQ(b.status, 0) << b.out;
    for (int i = 0; i < count; ++i) {
      const std::string name = "step" + std::to_string(i) + ".json";
      Json first = report("a/" + name), second = report("b/" + name);
      ASSERT_FALSE(first.is_discarded() || first.is_null()) << name;
      ASSERT_EQ(first.dump(), second.dump()) << "the plays part after step " << i << " (" << steps[i] << ")";
    }
    EXPECT_EQ(report("a/step" + std::to_string(count - 1) + ".json")["state"], "Win");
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
