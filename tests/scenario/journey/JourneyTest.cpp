// A new player's journey as an input script, through the app as a user runs it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "ProgramRun.h"

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

// Runs the built program as a separate process and judges it by its exit status, its output and
// the files it leaves behind. Each test works in a fresh folder, which is also the program's
// working directory, so the relative data folder and report names land there. The input scripts
// write named JSON reports along the way, and the tests read them after the run has ended.
// Expected values build on one another, since lives, coins and failures carry over from one report
// to the next.
class Journey : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running at the same time apart. A folder left behind by
    // an earlier process with the same id is removed first, because old prefs would change the
    // start.
    dir_ = fs::temp_directory_path() / ("plinkora-journey-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  Json report(const std::string& name) const {
    std::ifstream in(dir_ / name);
    // Parsing without exceptions turns malformed text into a discarded value, and a file that
    // can't be opened gives null, so neither case throws here.
    return in ? Json::parse(in, nullptr, false) : Json();
  }
  // The report must hold a "prefs" object. A key absent from it reads as -1, which keeps "not
  // stored" apart from a stored 0.
  int prefInt(const Json& r, const char* key) const { return r["prefs"].value(key, -1); }

  fs::path dir_;
};

TEST_F(Journey, ANewPlayerGoesFromLoadingThroughTwoLevelsAndKeepsEverything) {
  Outcome r = RunCommand("cd " + dir_.string() + " && env -u DISPLAY -u WAYLAND_DISPLAY " PLINKORA_BINARY_DIR
                         "/src/app/plinkora --headless --scene loading --data-dir data --input " PLINKORA_SOURCE_DIR
                         "/tests/scenario/journey/journey.txt --report end.json"
                         // No ad fills: the journey's boards follow the seed with no ad time between them.
                         " --set ad_headless_answer=nofill");
  // Checked before the reports are read, so a failed run shows the program's output instead of a
  // row of missing values.
  ASSERT_EQ(r.status, 0) << r.out;

  Json menu = report("menu.json");
  EXPECT_EQ(menu["scene"], Json::array({"menu"}));
  EXPECT_EQ(prefInt(menu, "Gems"), 25);
  EXPECT_EQ(prefInt(menu, "Lifes"), 8);
  EXPECT_TRUE(fs::exists(dir_ / "data/quillaby/levels/36.txt")) << "the built-in levels were extracted";

  EXPECT_EQ(report("map1.json")["scene"], Json::array({"map"}));
  EXPECT_EQ(report("map1.json")["panels"], Json::array({"DailyReawrd"})) << "the first day's calendar greets the map";
  EXPECT_EQ(prefInt(report("signed.json"), "Gems"), 26) << "day 1 pays a coin";
  EXPECT_EQ(report("menuplay1.json")["dialogs"], Json::array({"MenuPlay"}));
  Json game1 = report("game1.json");
  EXPECT_EQ(game1["scene"], Json::array({"game"}));
  EXPECT_EQ(prefInt(game1, "Lifes"), 7) << "one life for the level, none for the second tap";
  EXPECT_EQ(game1["dialogs"], Json::array({"Tutorial", "YinDaoPlay"})) << "the help page under the level's tutorial";

  Json won = report("won1.json");
  EXPECT_EQ(won["state"], "Win");
  EXPECT_EQ(won["dialogs"], Json::array({"MenuComplete"}));
  // The level took one of the 8 lives, leaving 7, and the win brings the count back to 8.
  EXPECT_EQ(prefInt(won, "Lifes"), 8) << "the win gives the life back";
  EXPECT_GE(prefInt(won, "Level.001.StarsCount"), 1);

  // Back on the map the character walks on to level 2, whose dialog then opens by itself.
  Json map2 = report("map2.json");
  EXPECT_EQ(map2["dialogs"], Json::array());
  // The figures must be null rather than 0, so that a reader can tell "no level here" from a level
  // with no score.
  for (const char* figure : {"movesLeft", "score", "stars"})
    EXPECT_TRUE(map2[figure].is_null()) << figure << ": the map has no level figures";
  EXPECT_EQ(prefInt(map2, "MaxLevel"), 2);
  Json walked = report("map2walked.json");
  EXPECT_EQ(walked["dialogs"], Json::array({"MenuPlay"}));
  EXPECT_EQ(prefInt(walked, "OpenLevel"), 2);

  Json lost = report("lost2.json");
  EXPECT_EQ(lost["state"], "GameOver");
  EXPECT_EQ(lost["dialogs"], Json::array({"MenuGameOver"}));
  EXPECT_EQ(prefInt(lost, "LevelFail2"), 1);
  // The count goes from 8 to 7 for the lost level, and the retry below takes it to 6.
  EXPECT_EQ(prefInt(lost, "Lifes"), 7);
  Json retry = report("retry2.json");
  EXPECT_EQ(retry["scene"], Json::array({"game"}));
  EXPECT_EQ(prefInt(retry, "Lifes"), 6);

  Json map3 = report("map3.json");
  EXPECT_EQ(map3["scene"], Json::array({"map"}));
  // The retry was lost as well, so the failure count goes from 1 to 2.
  EXPECT_EQ(prefInt(map3, "LevelFail2"), 2);
  EXPECT_EQ(prefInt(map3, "MaxLevel"), 2) << "a loss leaves the character where it was";
  // The retry left 6 lives, and the refill adds one.
  EXPECT_EQ(prefInt(report("lifeback.json"), "Lifes"), 7) << "900 s on the clock bring a life";
  EXPECT_EQ(report("home.json")["scene"], Json::array({"menu"}));

  Json again = report("restarted.json");
  // Compared with the report from the home screen rather than with fixed numbers, so these prefs
  // must come through the restart unchanged, whatever their values.
  for (const char* key : {"Gems", "Lifes", "Level.001.StarsCount", "Score1", "LevelFail2", "Lauched"})
    EXPECT_EQ(again["prefs"][key], report("home.json")["prefs"][key]) << key;
}

TEST_F(Journey, WithoutAServerTheLoadingScreenGoesOnToTheMenu) {
  // The address is on the local machine, at a port where no level server is started, so the update
  // can't succeed and the run must still end with status 0.
  Outcome r = RunCommand("cd " + dir_.string() + " && " PLINKORA_BINARY_DIR
                         "/src/app/plinkora --headless --scene loading --data-dir data --level-server "
                         "http://127.0.0.1:9/panda/ --until-idle");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_NE(r.out.find("scene 'loading'"), std::string::npos) << r.out;
  // A scheme other than http is a usage error: the program exits with status 2 and names the
  // option.
  Outcome bad = RunCommand(PLINKORA_BINARY_DIR "/src/app/plinkora --headless --level-server ftp://x/panda/");
  EXPECT_EQ(bad.status, 2);
  EXPECT_NE(bad.out.find("--level-server needs an http"), std::string::npos) << bad.out;
}

TEST_F(Journey, TheBackKeyAsksBeforeALevelIsLeftAndGoesHomeFromTheMap) {
  Outcome r = RunCommand("cd " + dir_.string() + " && " PLINKORA_BINARY_DIR
                         "/src/app/plinkora --headless --scene map --data-dir data --input " PLINKORA_SOURCE_DIR
                         "/tests/scenario/journey/leave.txt --report end.json");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(report("asked.json")["dialogs"], Json::array({"BackDialog"}));
  EXPECT_EQ(report("asked2.json")["dialogs"], Json::array({"LoseLifeDialog"}));
  Json left = report("left.json");
  EXPECT_EQ(left["scene"], Json::array({"map"}));
  // A new player's 8 lives less the one paid on entering; leaving doesn't refund it as a win does.
  EXPECT_EQ(prefInt(left, "Lifes"), 7) << "the life spent on the level stays spent";
  EXPECT_EQ(report("home.json")["scene"], Json::array({"menu"}));
  EXPECT_EQ(report("quit.json")["dialogs"], Json::array({"HomeBackDialog"}));
}

TEST_F(Journey, TheLoadingScreenUpdatesLevelsFromTheServerItIsGiven) {
  fs::path served = dir_ / "served";
  fs::create_directories(served / "levels");
  std::string builtIn;
  {
    // Binary mode keeps the bytes exact, which matters because the file is compared by checksum
    // and then byte for byte.
    std::ifstream in(PLINKORA_BINARY_DIR "/assets/levels/2.txt", std::ios::binary);
    builtIn.assign(std::istreambuf_iterator<char>(in), {});
  }
  std::string newer = builtIn + "\n";  // a changed level 2 (a blank line more)
  std::ofstream(served / "levels/2.txt", std::ios::binary) << newer;
  // md5sum prints 32 hex digits followed by the file name, so the first 32 characters are the
  // checksum.
  std::string md5 = RunCommand("md5sum " + (served / "levels/2.txt").string()).out.substr(0, 32);
  // Each line of the list is a path, a bar and a checksum. The second entry points outside the
  // level folder.
  std::ofstream(served / "files.txt") << "levels/2.txt|" << md5 << "\n../../escape.txt|" << md5 << "\n";
  std::string port = (dir_ / "port").string();
  // The shell puts the server in the background and stores its process id for the kill below. The
  // status of 0 therefore comes from the echo and doesn't show that the server is up.
  ASSERT_EQ(std::system(("python3 " PLINKORA_SOURCE_DIR "/tests/unit/ui/level_server.py " + served.string() + " " +
                         port + " >/dev/null 2>&1 & echo $! > " + (dir_ / "pid").string())
                            .c_str()),
            0);
  // The server's port file is the sign that it is ready. The wait is at most 200 rounds of 0.025
  // s, about 5 s plus the cost of starting each sleep.
  for (int i = 0; i < 200 && !fs::exists(port); ++i) RunCommand("sleep 0.025");
  ASSERT_TRUE(fs::exists(port));
  std::ifstream portIn(port);
  std::string portText((std::istreambuf_iterator<char>(portIn)), {});
  Outcome r = RunCommand("cd " + dir_.string() + " && " PLINKORA_BINARY_DIR
                         "/src/app/plinkora --headless --scene loading --data-dir data --level-server http://127.0.0.1:" +
                         portText + "/panda/ --until-idle");
  // Stopped before the status is asserted, because a failing ASSERT returns at once and would
  // leave the server running.
  RunCommand("kill $(cat " + (dir_ / "pid").string() + ")");
  ASSERT_EQ(r.status, 0) << r.out;
  std::ifstream got(dir_ / "data/quillaby/levels/2.txt", std::ios::binary);
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(got)), {}), newer);
  // Seen from data/quillaby, the path ../../escape.txt leads to this folder, and a single step up
  // leads to data. Neither place may receive the file.
  EXPECT_FALSE(fs::exists(dir_ / "escape.txt"));
  EXPECT_FALSE(fs::exists(dir_ / "data/escape.txt"));
}

}  // namespace
