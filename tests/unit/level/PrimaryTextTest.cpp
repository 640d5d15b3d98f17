/*
 * Parses level text held in strings and checks the resulting model, colour set and error messages.
 * Most rules sit in a table whose rows give the text, the expected outcome and an optional check,
 * with an optional earlier level parsed first. Results land partly in the reader and partly in
 * static LevelData, so the model is reset before each row and checked before the next. Separate
 * tests cover the seeded colour fallback, the mapping from cell codes to colours, and the summary
 * parser that reads mode and boosts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "LevelTestSupport.h"
#include "level/BallCreatorLevelReader.h"
#include "level/LevelData.h"

namespace {

struct Case {
  const char* name;
  std::string prior;  // parsed first (same model), when not empty
  std::string text;
  bool ok;
  std::string errorHas;  // each failure names the level, the line and the reason
  // Null when the result and the error text already say enough. It looks at static state, so it
  // has to run straight after its own row is parsed.
  std::function<void(const BallCreatorLevelReader&)> check;
};

// Sets the width to 11, so a cell's index in the map is row * 11 + column in the rows below.
const std::string kEleven = "SIZE 11/70\n";

std::vector<Case> Cases() {
  using R = const BallCreatorLevelReader&;
  return {
      {"header lines fill the model", "",
       "MODE 2\nSIZE 11/70\nLIMIT 0/25\nBOOSTS 1/0/3/0/-1/1\nCOLOR LIMIT 3\nSTARS 100/200/300\n1 2\n", true, "",
       [](R r) {
         EXPECT_EQ(LevelData::mode, ModeGame::Animals);
         EXPECT_EQ(r.maxCols, 11);
         EXPECT_EQ(r.maxRows, 70);
         EXPECT_EQ(r.limitType, LIMIT::MOVES);
         EXPECT_EQ(LevelData::LimitAmount(), 25);
         // From 1/0/3/0/-1/1, values above zero switch a boost on: 3 counts as true and -1 as
         // false.
         EXPECT_EQ(LevelData::boosts, (std::array<bool, 6>{true, false, true, false, false, true}));
         EXPECT_EQ(LevelData::colors, 3);
         EXPECT_EQ(LevelData::star1, 100);
         EXPECT_EQ(LevelData::star2, 200);
         EXPECT_EQ(LevelData::star3, 300);
       }},
      {"two-colour code adds both colours in order", "", kEleven + "0 34 1 3\n", true, "",
       [](R) { EXPECT_EQ(ColorCodes(), (std::vector<int>{1, 3})); }},
      {"families give their base colour, others nothing", "", kEleven + "6 7 13 20 73 70 48 27 40 31\n", true, "",
       [](R) { EXPECT_EQ(ColorCodes(), (std::vector<int>{1, 5, 3, 4})); }},
      {"colours follow reading order across rows", "", kEleven + "0 0 5\n2 0 5\n", true, "",
       [](R) { EXPECT_EQ(ColorCodes(), (std::vector<int>{5, 2})); }},
      {"double blanks are one separator", "", kEleven + "1  2\n", true, "",
       [](R) {
         // Had the second blank counted as an empty cell, the 2 would have landed at index 2.
         EXPECT_EQ(LevelData::map[0], 1);
         EXPECT_EQ(LevelData::map[1], 2);
         EXPECT_EQ(LevelData::map[2], 0);
       }},
      {"carriage returns at line ends are ignored", "", "SIZE 11/70\r\nSTARS 1/2/3\r\n4 5\r\n6\r", true, "",
       [](R r) {
         EXPECT_EQ(r.maxRows, 70);
         EXPECT_EQ(LevelData::star3, 3);
         EXPECT_EQ(LevelData::map[1], 5);
         // The 6 opens the second data row, so it goes to 1 * 11 + 0 = 11.
         EXPECT_EQ(LevelData::map[11], 6);
       }},
      {"negative move limit clamps to 0", "", "LIMIT 0/-3\n" + kEleven + "1\n", true, "",
       [](R) { EXPECT_EQ(LevelData::LimitAmount(), 0); }},
      {"rows the text leaves out keep the previous level's codes", kEleven + Rows(3, "5 5 5"), kEleven + "1 1\n", true,
       "",
       [](R) {
         EXPECT_EQ(LevelData::map[0], 1);
         EXPECT_EQ(LevelData::map[2], 5);
         EXPECT_EQ(LevelData::map[11], 5);
         // The earlier level filled columns 0 to 2 of three rows, so 24 is row 2, column 2. The
         // new text writes indexes 0 and 1 and leaves the rest.
         EXPECT_EQ(LevelData::map[24], 5);
       }},
      {"late COLOR LIMIT still drives the fallback", "", kEleven + "0 6 7\nCOLOR LIMIT 4\n", true, "",
       [](R) {
         auto c = ColorCodes();
         ASSERT_EQ(c.size(), 4u);
         // Yellow (5) and red (3) come first in the fallback whatever the seed; the remaining two
         // are drawn without repeats from 1, 2 and 4.
         EXPECT_EQ(c[0], 5);
         EXPECT_EQ(c[1], 3);
         EXPECT_NE(c[2], c[3]);
         for (int x : {c[2], c[3]}) EXPECT_TRUE(x == 1 || x == 2 || x == 4) << x;
       }},
      {"fallback with limit 2 or less gives yellow and red", "", "COLOR LIMIT 1\n" + kEleven + "0\n", true, "",
       [](R) { EXPECT_EQ(ColorCodes(), (std::vector<int>{5, 3})); }},
      {"fallback with limit 5 gives all five", "", "COLOR LIMIT 5\n", true, "",
       [](R) {
         auto c = ColorCodes();
         // Compared as a set because the order of the drawn colours depends on the random source.
         EXPECT_EQ(std::set<int>(c.begin(), c.end()), (std::set<int>{1, 2, 3, 4, 5}));
       }},
      {"header lines may stand between data rows", "", kEleven + "1\nSTARS 1/2/3\n2\n", true, "",
       [](R) {
         EXPECT_EQ(LevelData::map[0], 1);
         EXPECT_EQ(LevelData::map[11], 2);
       }},
      {"data before SIZE piles onto row 0", "", "1 2\n3\nSIZE 11/70\n", true, "",
       [](R) {
         // Until SIZE gives a width, each row starts at index 0, so the 3 overwrites the 1 while
         // the 2 beside it stays.
         EXPECT_EQ(LevelData::map[0], 3);
         EXPECT_EQ(LevelData::map[1], 2);
       }},
      {"extra values run on into the next row", "", kEleven + "1 1 1 1 1 1 1 1 1 1 1 2\n", true, "",
       [](R) { EXPECT_EQ(LevelData::map[11], 2); }},
      {"every keyword occurrence is removed; signs and empty pieces allowed", "",
       "MODE +1MODE\nSTARS 1//2/3/x\nSIZE 11/70/9\n", true, "",
       [](R r) {
         // Removing both MODE words from the line leaves +1, which is read as 1.
         EXPECT_EQ(LevelData::mode, ModeGame::Rounded);
         // The empty piece between the slashes is dropped, so 2 is the second value, and the x
         // after the third is not read.
         EXPECT_EQ(LevelData::star2, 2);
         EXPECT_EQ(r.maxCols, 11);
       }},
      {"keywords are case-sensitive and need their blank", "", kEleven + "mode 1\n", false, "line 2", nullptr},

      // Failures: stop at the line, keep what earlier lines set, skip the fallback.
      {"value that is not an integer", "", "STARS 7/8/9\nMODE x\n", false, "t, line 2: MODE value \"x\" is not an integer",
       [](R) {
         EXPECT_EQ(LevelData::star1, 7);
         // The fallback would have filled the set with at least yellow and red, so an empty one
         // shows that it was skipped.
         EXPECT_TRUE(LevelData::colorsDict.empty());
       }},
      {"lone carriage return line", "", kEleven + "1 2\n\r\n", false, "line 3: cell value \"\\r\" is not an integer",
       [](R) { EXPECT_EQ(ColorCodes(), (std::vector<int>{1, 2})); }},
      {"integer out of range", "", "MODE 99999999999\n", false, "line 1: MODE value", nullptr},
      {"short SIZE", "", "SIZE 11\n", false, "line 1: SIZE needs 2 values, found 1", nullptr},
      {"short LIMIT", "", "LIMIT 0/\n", false, "line 1: LIMIT needs 2 values, found 1", nullptr},
      {"short STARS", "", "STARS 1/2\n", false, "line 1: STARS needs 3 values, found 2",
       [](R) { EXPECT_EQ(LevelData::star1, 0); }},
      {"short BOOSTS", "", "BOOSTS 1/1/1/1/1\n", false, "line 1: BOOSTS needs 6 values, found 5", nullptr},
      {"index past the 770 cells", "", kEleven + Rows(70, "4") + "3\n", false,
       "line 72: cell index 770 (column 0 of data row 70) is outside the 770 cells",
       [](R) {
         // Each of the 70 rows holds one cell, and the last starts at 69 * 11 = 759. The next row
         // would start at 770, one past the final index 769.
         EXPECT_EQ(LevelData::map[759], 4);
         // The 3 is in the set although its cell was refused, so a colour is recorded before the
         // index is checked.
         EXPECT_EQ(ColorCodes(), (std::vector<int>{4, 3}));
       }},
      {"negative width sends a row before the first cell", "", "SIZE -11/70\n1\n2\n", false, "line 3: cell index -11",
       [](R) { EXPECT_EQ(LevelData::map[0], 1); }},
      {"colour limit above five", "", "COLOR LIMIT 2\nCOLOR LIMIT 6\n", false,
       "line 2: COLOR LIMIT 6 is above 5",
       [](R) {
         // The refused 6 does not replace the 2 stored by the line before.
         EXPECT_EQ(LevelData::colors, 2);
         EXPECT_TRUE(LevelData::colorsDict.empty());
       }},
  };
}

TEST(PrimaryLevelText, Table) {
  for (const auto& c : Cases()) {
    SCOPED_TRACE(c.name);
    ResetLevelModel();
    // A fixed seed makes the rows that reach the random fallback give the same colours on each
    // run.
    engine::Random random(3);
    if (!c.prior.empty()) {
      // A separate reader parses the earlier level, so anything carried over must come through the
      // static model and not through reader fields.
      BallCreatorLevelReader earlier;
      ASSERT_TRUE(earlier.ProcessGameDataFromString(c.prior, "prior", random));
    }
    BallCreatorLevelReader reader;
    LevelLoadResult r = reader.ProcessGameDataFromString(c.text, "level 9 test", random);
    EXPECT_EQ(r.ok, c.ok) << r.error;
    if (!c.ok) {
      // The source name passed to the parser has to appear in the message along with the row's own
      // fragment.
      EXPECT_NE(r.error.find("level 9 test"), std::string::npos) << r.error;
      EXPECT_NE(r.error.find(c.errorHas), std::string::npos) << r.error;
    }
    if (c.check) c.check(reader);
  }
}

TEST(PrimaryLevelText, FallbackDrawsFromTheSeededSource) {
  std::set<std::vector<int>> outcomes;
  for (uint64_t seed = 0; seed < 40; ++seed) {
    ResetLevelModel();
    // Two sources with equal seeds feed two parses of the same text, so any difference would come
    // from a draw outside the given source.
    engine::Random a(seed), b(seed);
    BallCreatorLevelReader reader;
    ASSERT_TRUE(reader.ProcessGameDataFromString("COLOR LIMIT 3\n", "x", a));
    auto first = ColorCodes();
    ASSERT_TRUE(reader.ProcessGameDataFromString("COLOR LIMIT 3\n", "x", b));
    EXPECT_EQ(ColorCodes(), first);
    outcomes.insert(first);
  }
  // Each of blue, green and violet shows up as the third colour for some seed.
  EXPECT_EQ(outcomes.size(), 3u);
}

TEST(PrimaryLevelText, CheckAndAddColorToDictAdvancesTheKeyOnlyForNewColours) {
  ResetLevelModel();
  int key = 0;
  BallCreatorLevelReader::CheckAndAddColorToDict(41, key);  // red, yellow
  BallCreatorLevelReader::CheckAndAddColorToDict(3, key);   // red again
  BallCreatorLevelReader::CheckAndAddColorToDict(14, key);  // boss: none
  BallCreatorLevelReader::CheckAndAddColorToDict(999, key);
  BallCreatorLevelReader::CheckAndAddColorToDict(-4, key);
  BallCreatorLevelReader::CheckAndAddColorToDict(62, key);  // cloudYellow: yellow again
  BallCreatorLevelReader::CheckAndAddColorToDict(64, key);  // openGreen
  // Traced through the calls: 41 adds two colours and moves the key to 2, 64 adds green and moves
  // it to 3, and the others add nothing. Keys thus stay consecutive from 0.
  EXPECT_EQ(key, 3);
  EXPECT_EQ(ColorCodes(), (std::vector<int>{3, 5, 2}));
}

TEST(LevelSummary, ReadsOnlyModeAndBoostsAndClearsTheRest) {
  ResetLevelModel();
  // Starting with all boosts on proves that the zeros in the text switch them off.
  LevelData::boosts.fill(true);
  LevelData::colorsDict[0] = BallColor::blue;
  LevelData::map[0] = 9;
  LevelLoadResult r = LevelData::ProcesDataFromString(
      "SIZE x\nMODE 4\nSTARS 1/2/3\nBOOSTS 0/1/0/0/0/0\nnot a row at all\nCOLOR LIMIT 9\n", "level 3");
  // SIZE x, the stray words and COLOR LIMIT 9 would stop the full reader, but the summary passes
  // over them.
  EXPECT_TRUE(r) << r.error;
  EXPECT_EQ(LevelData::mode, ModeGame::Boss);
  EXPECT_EQ(LevelData::boosts, (std::array<bool, 6>{false, true, false, false, false, false}));
  EXPECT_TRUE(LevelData::colorsDict.empty());
  EXPECT_EQ(LevelData::star1, 0);
  EXPECT_EQ(LevelData::colors, 0);
  EXPECT_EQ(LevelData::map[0], 9);

  r = LevelData::ProcesDataFromString("MODE 1\nBOOSTS 1/1\n", "level 3");
  EXPECT_FALSE(r);
  EXPECT_EQ(r.error, "level 3, line 2: BOOSTS needs 6 values, found 2");
  EXPECT_EQ(LevelData::mode, ModeGame::Rounded);
}

}  // namespace
