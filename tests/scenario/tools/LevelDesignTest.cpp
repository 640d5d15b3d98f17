// The built-in levels and the level designer's tools: every level lints clean, each mechanic first
// appears at the level that teaches it with the taught thing in the pointed cell, the checker finds
// what it must, and the generator proposes the same clean level for the same seed.
#include <gtest/gtest.h>

#include <sstream>

#include "LevelGen.h"
#include "LevelLint.h"
#include "ToolRun.h"
#include "level/LevelData.h"

namespace fs = std::filesystem;

namespace {

constexpr int kLevels = 300;
const fs::path kLevelDir = fs::path(PLINKORA_SOURCE_DIR) / "assets/levels";

// A file that cannot be opened gives an empty string, which is then left to the lint to judge.
std::string readLevel(int n) {
  std::ifstream in(kLevelDir / (std::to_string(n) + ".txt"), std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// All files go to the tool in one run, which must print nothing. The manifest is counted by its
// non-empty lines, and the check for level 301 keeps kLevels in step with the folder.
TEST(LevelDesign, EveryBuiltInLevelLintsCleanAndIsListedInTheManifest) {
  std::string files;
  for (int n = 1; n <= kLevels; ++n) files += " " + (kLevelDir / (std::to_string(n) + ".txt")).string();
  ToolOutcome r = RunTool(PLINKORA_LEVEL_TOOL, "lint" + files);
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(r.out, "");
  std::ifstream manifest(kLevelDir / "files.txt");
  int listed = 0;
  for (std::string line; std::getline(manifest, line);) listed += line.empty() ? 0 : 1;
  EXPECT_EQ(listed, kLevels);
  EXPECT_FALSE(fs::exists(kLevelDir / (std::to_string(kLevels + 1) + ".txt")));
}

TEST(LevelDesign, EachMechanicFirstAppearsAtTheLevelThatTeachesIt) {
  struct Mechanic {
    const char* name;
    int level;
    // Both ends are included: chain covers the codes 48 to 52, and a single-code mechanic has lo
    // equal to hi.
    int lo, hi;      // cell codes of the mechanic
    int row, col;    // the cell the tutorial points at (-1: it points at a boost slot)
  };
  const Mechanic table[] = {
      {"food", 6, 13, 13, 8, 5},        {"boss", 20, 14, 14, 4, 5},       {"kill", 21, 15, 15, 14, 5},
      {"metal", 31, 17, 17, 18, 5},     {"ice", 41, 16, 16, 18, 5},       {"bomb", 61, 21, 21, -1, -1},
      {"change", 81, 19, 19, 10, 5},    {"line", 91, 18, 18, -1, -1},     {"two-colour", 101, 33, 42, 16, 5},
      {"chain", 121, 48, 52, 30, 5},    {"closing", 141, 28, 32, 28, 5},  {"cloud", 161, 58, 62, 16, 5},
      {"minus", 201, 23, 27, 25, 5},    {"add", 221, 43, 47, 26, 5},      {"glass", 261, 68, 72, 16, 3},
      {"dead", 281, 73, 73, 16, 5},
  };
  // Indexed by level number, so slot 0 stays unused.
  std::vector<std::array<int, LevelData::kCells>> maps(kLevels + 1);
  for (int n = 1; n <= kLevels; ++n) {
    ASSERT_TRUE(LintLevelText(readLevel(n), std::to_string(n), n).empty()) << "level " << n;
    // Linting also loads the level into the global LevelData::map. It has to be copied here,
    // before the next lint replaces it.
    maps[static_cast<size_t>(n)] = LevelData::map;
  }
  for (const Mechanic& m : table) {
    int first = 0;
    // The loop ends at the first level holding a code of the range. If none does, first stays 0
    // and the comparison below fails.
    for (int n = 1; n <= kLevels && first == 0; ++n)
      for (int v : maps[static_cast<size_t>(n)])
        if (v >= m.lo && v <= m.hi) first = n;
    EXPECT_EQ(first, m.level) << m.name;
    if (m.row < 0) continue;
    // Cells are stored row by row with a stride of 11, even for rows of ten. Metal at row 18,
    // column 5 is therefore index 203.
    int code = maps[static_cast<size_t>(m.level)][static_cast<size_t>(m.row * 11 + m.col)];
    EXPECT_TRUE(code >= m.lo && code <= m.hi) << m.name << " level " << m.level << " cell holds " << code;
  }
  // The wall rebound of level 5 points at row 32, column 0: a ball is there to rebound to.
  EXPECT_GT(maps[5][32 * 11 + 0], 0);
}

TEST(LevelDesign, LintNamesEachBrokenRuleWithItsCell) {
  // The mode line is left out so that each case can choose its own. Cases that break the limit or
  // the stars write the whole header themselves.
  const std::string head = "SIZE 11/70\nLIMIT 0/20\nCOLOR LIMIT 3\nSTARS 100/200/300\n";
  std::vector<int> full(11, 1), odd(10, 2);
  struct Case {
    const char* name;
    std::string text;
    const char* says;
  };
  // The cell patterns carry the faults: six zeros in the top row already meet the top-row goal, an
  // empty row 1 leaves the ball at row 2, column 4 hanging on nothing, and an eleventh ball in odd
  // row 1 lies outside its ten cells.
  const Case cases[] = {
      {"unknown code", "MODE 0\n" + head + "1 1 1 1 1 80 1 1 1 1 1\n", "row 0, column 5: cell code 80"},
      {"won at once", "MODE 0\n" + head + "1 1 1 1 1 0 0 0 0 0 0\n", "won before the first shot"},
      {"no animals", "MODE 2\n" + head + "1 1 1 1 1 1 1 1 1 1 1\n", "no baby animal"},
      {"loose ball", "MODE 0\n" + head + "1 1 1 1 1 1 1 1 1 1 1\n0 0 0 0 0 0 0 0 0 0 0\n0 0 0 0 3 0 0 0 0 0 0\n",
       "row 2, column 4: this ball"},
      {"odd row eleventh", "MODE 0\n" + head + "1 1 1 1 1 1 1 1 1 1 1\n2 2 2 2 2 2 2 2 2 2 2\n", "row 1, column 10"},
      {"falling stars", "MODE 0\nSIZE 11/70\nLIMIT 0/20\nCOLOR LIMIT 3\nSTARS 300/200/100\n1 1 1 1 1 1 1 1 1 1 1\n",
       "three rising"},
      {"too few moves", "MODE 0\nSIZE 11/70\nLIMIT 0/6\nCOLOR LIMIT 3\nSTARS 1/2/3\n1 1 1 1 1 1 1 1 1 1 1\n",
       "first try plays with 1 moves"},
      {"boss cell taken", "MODE 4\n" + head + "1 1 1 1 1 1 1 1 1 1 1\n2 2 2 2 2 2 2 2 2 2\n1 1 1 1 1 14 1 1 1 1 1\n",
       "the boss fills this cell"},
  };
  for (const Case& c : cases) {
    std::string all;
    // All descriptions are joined and searched, so a case may report further problems as long as
    // the expected one is among them.
    for (const LevelProblem& p : LintLevelText(c.text, "x.txt", 1)) all += p.describe("x.txt") + "\n";
    EXPECT_NE(all.find(c.says), std::string::npos) << c.name << ":\n" << all;
  }
}

TEST(LevelDesign, TheGeneratorProposesTheSameCleanLevelForASeed) {
  for (int mode = 0; mode <= 4; ++mode)
    for (uint64_t seed : {1u, 2u, 3u}) {
      GenOptions o;
      o.mode = mode;
      // Seeds 1, 2 and 3 give 21, 30 and 39 rows, with 3, 4 and 5 colours. Mode 1 stays at 11
      // rows.
      o.rows = mode == 1 ? 11 : 12 + static_cast<int>(seed) * 9;
      o.colors = 2 + static_cast<int>(seed);
      o.seed = seed;
      o.mechanics = {"ice", "chain", "twocolor"};
      // Fixes code 73 at row 14, column 1. Mode 1 is left out because its 11 rows do not reach row
      // 14.
      if (mode != 1) o.cells = {{14, 1, 73}};
      std::string text = GenerateLevelText(o);
      EXPECT_EQ(text, GenerateLevelText(o)) << "mode " << mode << " seed " << seed;
      std::string all;
      for (const LevelProblem& p : LintLevelText(text, "gen", 40)) all += p.describe("gen") + "\n";
      EXPECT_EQ(all, "") << "mode " << mode << " seed " << seed << "\n" << text;
      // Reads the map left by the lint just above, so no other level may be loaded in between.
      if (mode != 1) EXPECT_EQ(LevelData::map[14 * 11 + 1], 73) << "the fixed cell";
      o.seed += 100;
      // Another seed must give another level; otherwise a generator that ignores its seed would
      // pass the equality check.
      EXPECT_NE(GenerateLevelText(o), text);
    }
}

}  // namespace
