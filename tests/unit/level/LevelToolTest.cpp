/*
 * Runs the level tool as a child process and checks its JSON output and exit status. Tool() builds
 * a shell command, reads standard output to the end and parses one JSON object per line, so tests
 * compare parsed values instead of raw text. Files named in one command share a model inside that
 * process, while separate Tool() calls start afresh. Inputs come from the fixtures folder or from
 * a temporary folder made per test.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace {

struct ToolRun {
  // Stays -1 when the command could not be started or the shell did not exit normally; otherwise
  // it is the exit code.
  int status = -1;
  std::vector<nlohmann::json> lines;
  std::vector<std::vector<std::string>> keyOrder;  // keys of each line as printed
};

const std::string kFixtures = std::string(PLINKORA_SOURCE_DIR) + "/tests/unit/level/fixtures/";

ToolRun Tool(const std::string& args) {
  ToolRun run;
  // The shell splits this string and nothing is quoted, so paths in args must hold no blanks or
  // shell characters. Error output is dropped to keep messages out of the test log.
  std::string cmd = std::string(PLINKORA_LEVEL_TOOL) + " " + args + " 2>/dev/null";
  FILE* p = ::popen(cmd.c_str(), "r");
  if (p == nullptr) return run;
  std::string out;
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  // Called after the output is drained; waiting earlier could leave the child stuck on a full
  // pipe.
  int st = ::pclose(p);
  run.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) {
    // Throws on text that is not JSON, so a stray line on standard output makes the calling test
    // fail.
    run.lines.push_back(nlohmann::json::parse(line));
    std::vector<std::string> keys;
    // Plain nlohmann::json sorts its keys, so the line is parsed again with the ordered type to
    // recover the order in which they were printed.
    const nlohmann::ordered_json ordered = nlohmann::ordered_json::parse(line);
    for (auto it = ordered.begin(); it != ordered.end(); ++it) keys.push_back(it.key());
    run.keyOrder.push_back(keys);
  }
  return run;
}

class LevelTool : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("plinkora-tool-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string File(const std::string& name, const std::string& text) {
    std::ofstream(dir_ / name, std::ios::binary) << text;
    return (dir_ / name).string();
  }
  fs::path dir_;
};

TEST_F(LevelTool, PrintsTheModelOfEachTextFileAndCarriesTheMapOver) {
  // Holds one data row and no COLOR LIMIT line, so whatever it leaves unnamed must still show
  // values from the first file.
  std::string second = File("second.txt", "MODE 1\nSIZE 11/70\nLIMIT 0/4\n2 2\n");
  ToolRun run = Tool("parse " + kFixtures + "vertical.txt " + second);
  EXPECT_EQ(run.status, 0);
  ASSERT_EQ(run.lines.size(), 2u);
  const auto& a = run.lines[0];
  EXPECT_EQ(a["file"], kFixtures + "vertical.txt");
  EXPECT_EQ(a["ok"], true);
  EXPECT_FALSE(a.contains("error"));
  EXPECT_EQ(a["maxCols"], 11);
  EXPECT_EQ(a["limitAmount"], 30.0);
  EXPECT_EQ(a["boosts"], nlohmann::json({true, false, true, false, true, false}));
  EXPECT_EQ(a["stars"], nlohmann::json({1000, 2000, 3000}));
  EXPECT_EQ(a["colorsDict"]["0"], 3);
  ASSERT_EQ(a["map"].size(), 770u);
  // Key order is compared through keyOrder because a lookup in lines would pass with the fields in
  // any order.
  EXPECT_EQ(run.keyOrder[0], (std::vector<std::string>{"file", "ok", "mode", "maxCols", "maxRows", "limitType", "limitAmount",
                                            "boosts", "colors", "stars", "colorsDict", "requestMissions", "map"}));
  const auto& b = run.lines[1];
  EXPECT_EQ(b["mode"], 1);
  EXPECT_EQ(b["limitAmount"], 4.0);
  EXPECT_EQ(b["map"][0], 2);
  EXPECT_EQ(b["map"][11], a["map"][11]);  // row 1 left from the first file
  EXPECT_EQ(b["colors"], 4);              // not named again: kept
}

TEST_F(LevelTool, ReadsTheOtherEncodings) {
  ToolRun kv = Tool("parse --format kv " + kFixtures + "food.kv");
  EXPECT_EQ(kv.status, 0);
  ASSERT_EQ(kv.lines.size(), 1u);
  EXPECT_EQ(kv.lines[0]["mode"], 3);
  EXPECT_EQ(kv.lines[0]["requestMissions"], nlohmann::json::parse(R"([{"type":1,"amount":12}])"));

  ToolRun xml = Tool("parse --format xml " + kFixtures + "vertical.xml");
  EXPECT_EQ(xml.status, 0);
  ASSERT_EQ(xml.lines.size(), 1u);
  EXPECT_EQ(xml.lines[0]["stars"], nlohmann::json({800, 1600, 2400}));
  EXPECT_EQ(xml.lines[0]["colorsDict"], nlohmann::json::parse(R"({"0":3,"1":1,"2":5})"));
}

TEST_F(LevelTool, FailuresAreReportedPerFileAndSetTheExitStatus) {
  // Byte ff cannot occur in valid UTF-8, yet the line reporting this cell must still parse as
  // JSON, or Tool() would throw.
  std::string bad = File("bad.txt", "SIZE 11/70\n1 \xff\n");
  ToolRun run = Tool("parse " + bad + " " + (dir_ / "absent.txt").string() + " " + kFixtures + "vertical.txt");
  EXPECT_EQ(run.status, 1);
  ASSERT_EQ(run.lines.size(), 3u);
  EXPECT_EQ(run.lines[0]["ok"], false);
  std::string error = run.lines[0]["error"];
  EXPECT_NE(error.find(bad + ", line 2: cell value"), std::string::npos) << error;
  EXPECT_EQ(run.lines[1]["ok"], false);
  EXPECT_NE(std::string(run.lines[1]["error"]).find("cannot read"), std::string::npos);
  // A good file after two bad ones is still parsed, although the exit status stays 1.
  EXPECT_EQ(run.lines[2]["ok"], true);

  // Status 2 marks a command line that cannot be used, such as an unknown format or no files, as
  // opposed to 1 for a file that failed.
  EXPECT_EQ(Tool("parse --format yaml x").status, 2);
  EXPECT_EQ(Tool("parse").status, 2);
}

TEST_F(LevelTool, SeedFixesTheColourFallback) {
  // Codes 0, 6 and 7 give no base colour, so the colour set falls back to yellow, red and two
  // colours drawn at random, which the seed must fix.
  std::string f = File("plain.txt", "COLOR LIMIT 4\nSIZE 11/70\n0 6 7\n");
  std::set<std::string> seen;
  for (int seed = 0; seed < 12; ++seed) {
    std::string args = "parse --seed " + std::to_string(seed) + " " + f;
    ToolRun one = Tool(args);
    ToolRun two = Tool(args);
    ASSERT_EQ(one.lines.size(), 1u);
    EXPECT_EQ(one.lines[0]["colorsDict"], two.lines[0]["colorsDict"]);
    seen.insert(one.lines[0]["colorsDict"].dump());
  }
  // More than one distinct result over twelve seeds shows that the seed really reaches the draw.
  EXPECT_GT(seen.size(), 1u);
}

}  // namespace
