// Every tool's command line as a designer meets it: help, wrong options, and the faults a wrong
// input used to pass through silently.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "ToolRun.h"

namespace fs = std::filesystem;

namespace {

const std::string kHeader = "MODE 0\nSIZE 11/70\nLIMIT 0/20\nCOLOR LIMIT 2\nSTARS 100/200/300\nBOOSTS 1/1/1/1/1/1\n";

// Counts line ends, so a one-line message must end in a newline: without it the count is 0.
int lineCount(const std::string& s) { return static_cast<int>(std::count(s.begin(), s.end(), '\n')); }

TEST(ToolCommand, EveryToolAnswersHelpOnStandardOutputAndAWrongOptionInOneLine) {
  // The tools run in an empty folder of their own, so the last check can detect any file they
  // leave behind.
  ScratchDir dir("tool-help");
  for (const char* tool : {PLINKORA_LEVEL_TOOL, PLINKORA_SCENE_TOOL, PLINKORA_SIM_TOOL, PLINKORA_SPRITES_TOOL,
                           PLINKORA_SYNTH_TOOL}) {
    for (const char* help : {"--help", "-h"}) {
      ToolOutcome r = RunTool(tool, help, dir.path);
      EXPECT_EQ(r.status, 0) << tool << " " << help << ": " << r.err;
      EXPECT_EQ(r.out.rfind("usage: ", 0), 0u) << tool << " " << help << ": " << r.out;
      EXPECT_EQ(r.err, "") << tool;
    }
    ToolOutcome wrong = RunTool(tool, "--no-such-option", dir.path);
    // Status 2 stands for a wrong command line; input that is read and refused gives 1 in the
    // tests below.
    EXPECT_EQ(wrong.status, 2) << tool;
    EXPECT_EQ(wrong.out, "") << tool;
    EXPECT_EQ(lineCount(wrong.err), 1) << tool << ": " << wrong.err;
    EXPECT_NE(wrong.err.find("--no-such-option"), std::string::npos) << tool << ": " << wrong.err;
  }
  // Nothing was written where the tools ran (the synthesizer once took --help for its folder).
  EXPECT_TRUE(fs::is_empty(dir.path));
}

TEST(ToolCommand, SceneCheckOfAFolderWithoutScenesFails) {
  ToolOutcome r = RunTool(PLINKORA_SCENE_TOOL, "check --assets /nonexistent");
  EXPECT_EQ(r.status, 1) << r.err;
  EXPECT_NE(r.err.find("no scene or template files"), std::string::npos) << r.err;
}

// A refusal is still JSON on standard output, with the reason in its error field and status 1.
TEST(ToolCommand, ParseRefusesWhatTheGameCannotPlay) {
  ScratchDir dir("tool-parse");
  struct Case {
    const char* name;
    std::string args;
    const char* says;
  };
  std::string level = dir.write("ok.txt", LevelText(kHeader, {{1, 1, 2, 2}}));
  const Case cases[] = {
      {"a text file read as key=value", "--format kv " + level, "no field of the kv format"},
      {"an unknown cell code", dir.write("code.txt", LevelText(kHeader, {{1, 99, 2}})), "row 0, column 1: cell code 99"},
      {"an unknown mode", dir.write("mode.txt", LevelText("MODE 7\nSIZE 11/70\nLIMIT 0/20\n", {{1}})), "MODE 7"},
      {"a move limit below 2", dir.write("moves.txt", LevelText("MODE 0\nSIZE 11/70\nLIMIT 0/1\n", {{1}})),
       "move limit 1 is below 2"},
  };
  for (const Case& c : cases) {
    ToolOutcome r = RunTool(PLINKORA_LEVEL_TOOL, "parse " + c.args);
    EXPECT_EQ(r.status, 1) << c.name;
    // The ordered type keeps the keys as printed. The plain json type would sort them, and the
    // check on their order would mean nothing.
    nlohmann::ordered_json j = nlohmann::ordered_json::parse(r.out);
    std::vector<std::string> keys;
    for (auto it = j.begin(); it != j.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"file", "ok", "error"})) << c.name;
    // A missing error key yields an empty string, so the case fails with its dump instead of
    // throwing.
    EXPECT_NE(j.value("error", "").find(c.says), std::string::npos) << c.name << ": " << j.dump();
  }
  // The file refused as kv in the first case parses here in the default format, so that refusal
  // came from the format and not from the level.
  EXPECT_EQ(RunTool(PLINKORA_LEVEL_TOOL, "parse " + level).status, 0);
}

TEST(ToolCommand, SimPlaysWithTheFirstValidBotOfTheRunner) {
  ScratchDir dir("tool-sim");
  std::vector<std::vector<int>> rows;
  // Rows alternate between 11 and 10 cells, 53 balls in all and every one of code 1.
  for (int r = 0; r < 5; ++r) rows.push_back(std::vector<int>(r % 2 ? 10 : 11, 1));
  std::string level = dir.write("blue.txt", LevelText(kHeader, rows));
  ToolOutcome r = RunTool(PLINKORA_SIM_TOOL, "--bot first-valid --runs 2 --jobs 2 --json " + level);
  ASSERT_EQ(r.status, 0) << r.err;
  nlohmann::json j = nlohmann::json::parse(r.out);
  ASSERT_EQ(j.size(), 1u);
  EXPECT_EQ(j[0]["bot"], "first-valid") << j.dump();
  // Both runs have to win, and the two jobs must still add up to a single entry for the level.
  EXPECT_EQ(j[0]["wins"], 2) << j.dump();
}

TEST(ToolCommand, AWindowScreenshotWithoutFramesIsRefusedAtStart) {
  // The level itself is valid to ask for; the missing frame count alone makes this a command line
  // error with status 2.
  ToolOutcome r = RunTool(PLINKORA_GAME, "--level 1 --screenshot shot.png");
  EXPECT_EQ(r.status, 2) << r.err;
  EXPECT_NE(r.err.find("needs --frames"), std::string::npos) << r.err;
}

TEST(ToolCommand, TheReportCountsTopTargetsAsThePlayerSeesThem) {
  ScratchDir dir("tool-report");
  // Eight free top cells: the player's counter reads 6/6.
  std::vector<std::vector<int>> rows{{0, 0, 0, 0, 1, 2, 1, 0, 0, 0, 0}, std::vector<int>(10, 2), std::vector<int>(11, 1)};
  // Only the top row has free cells, four on each side of the three balls.
  std::string level = dir.write("top.txt", LevelText(kHeader, rows));
  std::string report = (dir.path / "r.json").string();
  ToolOutcome r = RunTool(PLINKORA_GAME, "--headless --level-file " + level + " --until-idle --report " + report);
  ASSERT_EQ(r.status, 0) << r.err;
  std::ifstream in(report);
  nlohmann::json j = nlohmann::json::parse(in);
  // The eight free cells are reported as 6, the same cap that the on-screen counter has. The
  // expected value is a JSON array of two numbers.
  EXPECT_EQ(j["targets"], nlohmann::json({6, 6})) << j.dump();
}

}  // namespace
