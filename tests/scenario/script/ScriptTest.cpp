// Input scripts, recordings and replays, run through the plinkora program as a user runs them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "ProgramRun.h"

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

// A folder of this test's own.
class Script : public ::testing::Test {
 protected:
  // The process id and the test's name keep tests that run side by side out of each other's files.
  // The folder is emptied first because a process id can come round again after a run that never
  // reached TearDown.
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir = fs::temp_directory_path() / ("plinkora-script-" + std::to_string(getpid()) + "-" + info->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  // The stream is a temporary, so the file is flushed and closed at the end of that statement,
  // before the path is handed to a program run.
  std::string write(const std::string& name, const std::string& text) {
    std::ofstream(dir / name) << text;
    return (dir / name).string();
  }
  std::string path(const std::string& name) const { return (dir / name).string(); }
  // The last argument turns parse exceptions off: a missing or broken report gives a discarded
  // value, and the test fails on its checks without a throw.
  Json report(const std::string& name) const {
    std::ifstream in(dir / name);
    std::stringstream text;
    text << in.rdbuf();
    return Json::parse(text.str(), nullptr, false);
  }
  // The report without the fields that follow the frame count (and with them the calendar).
  static Json board(Json j) {
    // j is a copy, so the caller's report keeps these fields for the stricter comparison.
    for (const char* k : {"frame", "clock", "shots"}) j.erase(k);
    return j;
  }

  fs::path dir;
};

TEST_F(Script, ShotsAndTapsThroughTheScriptEndLikeTheShotsOption) {
  struct Case {
    int level;
    const char* script;
    const char* shots;
    bool sameFrames;  // the script fires on exactly the frames --shots does
  };
  // In the drag, the release point sets the aim, since the press at x 540 is straight above the
  // launcher. 346.71 lies 193.29 to the left of it, which at 30 degrees from vertical goes with a
  // height of 193.29 / tan 30, about 335, above the launcher.
  const Case cases[] = {
      {1, "shoot -11.5\nshoot -9\nshoot 20\n", "-11.5 -9 20", true},
      // Level 4's help page closed, straight up by a tap above the launcher, -30 degrees by a press, a
      // drag and a release, then a shot.
      {4,
       "until idle\ntap Canvas/Tutorial/Page/Image/Close\nuntil idle\ntap 540 1000\nuntil idle\npress 540 1300\ndrag 346.71 1242\nrelease 346.71 1242\n"
       "until idle\nshoot 20\nuntil idle\n",
       "0 -30 20", false},
  };
  for (const Case& c : cases) {
    std::string script = write("play.txt", c.script);
    std::string level = " --headless --level " + std::to_string(c.level);
    // The same level is played twice, once from the script and once from the option, and the two
    // reports are compared.
    Outcome a = plinkora(level + " --input " + script + " --report " + path("a.json"));
    Outcome b = plinkora(level + " --shots \"" + c.shots + "\" --report " + path("b.json"));
    ASSERT_EQ(a.status, 0) << a.out;
    ASSERT_EQ(b.status, 0) << b.out;
    Json ra = report("a.json"), rb = report("b.json");
    EXPECT_EQ(board(ra), board(rb)) << "level " << c.level;
    if (c.sameFrames) EXPECT_EQ(ra, rb) << "level " << c.level;
    // Rules out two runs that agree only because nothing was hit.
    EXPECT_GT(rb["score"].get<int>(), 0);
  }
}

TEST_F(Script, TheReadmeExampleWinsLevelOne) {
  std::ifstream in(PLINKORA_SOURCE_DIR "/README.md");
  std::string readme((std::istreambuf_iterator<char>(in)), {});
  size_t from = readme.find("# Level 1 to a win");
  ASSERT_NE(from, std::string::npos);
  // The script runs from the heading up to the fence that closes the code block. The heading
  // starts with "#", so it reads as a comment and can stay in.
  std::string script = write("win1.txt", readme.substr(from, readme.find("```", from) - from));
  Outcome r = plinkora("--headless --level 1 --input " + script + " --report " + path("r.json"));
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(report("r.json")["state"], "Win");
}

TEST_F(Script, AFailingLineStopsTheRunWithItsNumber) {
  struct Case {
    const char* script;
    const char* says;
  };
  const Case cases[] = {
      {"until idle\n# a comment\ntap Canvas/NoSuchButton\nshoot 0\n", "line 3: tap Canvas/NoSuchButton: no object"},
      {"until idle\ntap Canvas/YouWin\n", "line 2: tap Canvas/YouWin: 'Canvas/YouWin' is inactive"},
      {"wait 3\n\njump 4\n", "line 3: unknown command 'jump'"},
      {"wait soon\n", "line 1: wait needs a number of frames"},
      {"wait 2\nseed 4\n", "line 2: seed belongs at the top"},
      {"wait 10\n@5 press 1 1\n", "line 2: @5 press 1 1: frame 5 has passed"},
      {"clock yesterday\n", "line 1: clock needs a move"},
      {"bot clever\n", "line 1: bot needs one of first-valid"},
      // Too flat an aim is refused by the game: the script stops there, naming the angles it takes.
      {"until idle\nshoot 80\nshoot 0\n",
       "line 2: shoot 80: the game refused the shot; shoot takes an angle from straight up strictly between -75 and "
       "75 degrees"},
      {"shoot -75\n", "line 1: shoot -75: the game refused the shot"},
  };
  for (const Case& c : cases) {
    std::string script = write("bad.txt", c.script);
    Outcome r = plinkora("--headless --level 1 --input " + script + " --report " + path("r.json"));
    EXPECT_EQ(r.status, 3) << c.script << r.out;
    // Only a part of the output has to match, so other messages around it do no harm.
    EXPECT_NE(r.out.find(c.says), std::string::npos) << c.script << r.out;
  }
  // A script that cannot be opened ends with the same status as one that fails.
  Outcome missing = plinkora("--headless --level 1 --input " + path("none.txt"));
  EXPECT_EQ(missing.status, 3);
  EXPECT_NE(missing.out.find("cannot read the input script"), std::string::npos) << missing.out;
}

TEST_F(Script, ARecordingReplaysToTheSameBoard) {
  for (int level : {1, 2, 3}) {
    std::string lv = "--level " + std::to_string(level);
    Outcome rec = plinkora("--headless " + lv + " --bot greedy --seed 5 --record " + path("rec.txt") + " --report " +
                           path("played.json"));
    ASSERT_EQ(rec.status, 0) << rec.out;
    // No bot and no seed are given here: both the shots and the seed must come from the recording.
    Outcome rep = plinkora("--headless " + lv + " --input " + path("rec.txt") + " --report " + path("replayed.json"));
    ASSERT_EQ(rep.status, 0) << rep.out;
    Json played = report("played.json"), replayed = report("replayed.json");
    EXPECT_EQ(played["state"], "Win") << level;
    EXPECT_EQ(played["boardHash"], replayed["boardHash"]) << level;
    // Stricter than the board hash: the replay must also take exactly as many frames.
    EXPECT_EQ(played["frame"], replayed["frame"]) << level;
    EXPECT_EQ(replayed["seed"], 5) << "the recording carries the seed";
  }
}

TEST_F(Script, AGreedyGameInAWindowReplaysHeadless) {
  // The window needs a display, which xvfb-run supplies; without it the test is skipped and does
  // not fail.
  if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
  // SDL_VIDEODRIVER is unset so that a driver chosen in the surrounding environment does not
  // replace the real window. The -a option lets xvfb-run pick a free display number.
  Outcome rec = RunCommand("env -u SDL_VIDEODRIVER LSAN_OPTIONS=suppressions=" PLINKORA_SOURCE_DIR
                           "/tests/scenario/script/window-leaks.supp xvfb-run -a " PLINKORA_BINARY_DIR
                           "/src/app/plinkora --level 3 --bot greedy "
                    "--renderer software --data-dir " + path("data") + " --record " + path("rec.txt") + " --report " +
                    path("window.json"));
  ASSERT_EQ(rec.status, 0) << rec.out;
  std::ifstream text(path("rec.txt"));
  std::string header((std::istreambuf_iterator<char>(text)), {});
  // The recording notes the size of the window it was made in. The line breaks on both sides make
  // sure that the whole line matches.
  EXPECT_NE(header.find("\nscreen 540x960\n"), std::string::npos) << header;
  Outcome rep = plinkora("--headless --level 3 --input " + path("rec.txt") + " --report " + path("replayed.json"));
  ASSERT_EQ(rep.status, 0) << rep.out;
  EXPECT_EQ(report("window.json")["state"], "Win");
  // Only the board is compared here, not the frame count as in the headless replay.
  EXPECT_EQ(report("window.json")["boardHash"], report("replayed.json")["boardHash"]);
}

TEST_F(Script, TheCalendarMovesOnlyWithGameTimeAndClockCommands) {
  // 120 frames are two seconds of game time, so the clock goes from 09:00:00 to 09:00:02. The
  // added 3600 seconds make it 10:00:02, and the last command sets a date outright, which the
  // final report must show unchanged.
  std::string script = write("clock.txt",
                             "report " + path("start.json") + "\nwait 120\nreport " + path("later.json") +
                                 "\nclock +3600s\nreport " + path("moved.json") + "\nclock 2027-03-01T00:00:00\n");
  Outcome r = plinkora("--headless --scene menu --clock 2027-02-28T09:00:00 --input " + script + " --report " +
                       path("end.json"));
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(report("start.json")["clock"], "2027-02-28T09:00:00Z");
  EXPECT_EQ(report("later.json")["clock"], "2027-02-28T09:00:02Z");
  EXPECT_EQ(report("moved.json")["clock"], "2027-02-28T10:00:02Z");
  EXPECT_EQ(report("end.json")["clock"], "2027-03-01T00:00:00Z");
  Json end = report("end.json");
  EXPECT_EQ(end["scene"], Json::array({"menu"}));
  for (const char* field : {"dialogs", "prefs", "events", "frame", "boardHash"}) EXPECT_TRUE(end.contains(field)) << field;
  // A bad command line ends with status 2, apart from the 3 of a failing script. The second case
  // is refused for giving --input without --headless.
  for (const char* bad : {"--headless --clock noon", "--level 1 --input x.txt"}) EXPECT_EQ(plinkora(bad).status, 2) << bad;
}

TEST_F(Script, ARestartKeepsWhatTheGameSavedAndTheCalendar) {
  // The win saves the level's stars and score; the choice of level 3 on the command line was never
  // saved, so a killed app forgets it.
  std::string data = " --data-dir " + path("data");
  // The first report is taken after the win and before the restart, so it holds the values that
  // the restarted game has to find again.
  std::string won = write("won.txt", "bot greedy\nreport " + path("won.json") + "\nrestart\nwait 120\nuntil idle\n");
  Outcome a = plinkora("--headless --level 1 --input " + won + data + " --report " + path("after.json"));
  ASSERT_EQ(a.status, 0) << a.out;
  Json before = report("won.json"), after = report("after.json");
  EXPECT_EQ(before["state"], "Win");
  EXPECT_EQ(after["prefs"]["Score1"], before["prefs"]["Score1"]);
  // The frame count starts over with the restart, while the calendar below must have moved on.
  EXPECT_LT(after["frame"].get<int>(), before["frame"].get<int>()) << "a fresh start";
  // Timestamps of this fixed form sort as text in the same order as in time.
  EXPECT_GT(after["clock"].get<std::string>(), before["clock"].get<std::string>());
  EXPECT_EQ(after["state"], "Playing");

  // The first launch saves the new player's profile (with level 1 chosen); the later choice of
  // level 3 is not saved.
  ASSERT_EQ(plinkora("--headless --level 1 --frames 2 --data-dir " + path("fresh")).status, 0);
  // The kill comes once the screen is idle, and the second wait lets the restarted game settle
  // before the final report.
  std::string killed = write("killed.txt", "until idle\nkill\nuntil idle\n");
  // Uses the data folder that the run before it filled, so the saved choice of level 1 is there to
  // be found after the kill.
  Outcome b = plinkora("--headless --level 3 --input " + killed + " --data-dir " + path("fresh") + " --report " +
                       path("killed.json"));
  ASSERT_EQ(b.status, 0) << b.out;
  EXPECT_EQ(report("killed.json")["prefs"]["OpenLevel"], 1);
  // The restarted game follows the saved level and not the --level 3 it was first launched with.
  EXPECT_EQ(report("killed.json")["level"], 1);
}

}  // namespace
