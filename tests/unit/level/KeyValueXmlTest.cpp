/*
 * Checks the two level parsers, one for key=value text and one for XML, mostly through tables of
 * cases. Both write into the static LevelData, so the model is reset before each case and the
 * results are read back from it. RunTable calls the parser through a function pointer, compares
 * the outcome and the error text, then runs the case's own check. Failing cases are checked as
 * well, because what was stored before the error stays in the model.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "LevelTestSupport.h"
#include "level/LevelData.h"

namespace {

// Opens the file in binary mode so that line endings reach the parser unchanged. A file that
// cannot be opened yields an empty string.
std::string Fixture(const std::string& name) {
  std::ifstream in(std::string(PLINKORA_SOURCE_DIR) + "/tests/unit/level/fixtures/" + name, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// One table row. errorHas is compared only when ok is false, and check may be null when the
// outcome alone matters.
struct Case {
  const char* name;
  std::string text;
  bool ok;
  std::string errorHas;
  std::function<void()> check;
};

// The setup function, when given, runs after the reset, so the values it stores are still there
// when the parser starts.
void RunTable(const std::vector<Case>& cases, LevelLoadResult (*parse)(std::string_view, std::string_view),
              std::function<void()> setup = nullptr) {
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ResetLevelModel();
    if (setup) setup();
    LevelLoadResult r = parse(c.text, "level 21");
    EXPECT_EQ(r.ok, c.ok) << r.error;
    if (!c.ok) {
      // rfind with position 0 can match only at the start, so this demands that the message begins
      // with the level's name.
      EXPECT_EQ(r.error.rfind("level 21", 0), 0u) << r.error;
      EXPECT_NE(r.error.find(c.errorHas), std::string::npos) << r.error;
    }
    // An empty function tests false and is skipped. This runs after failed loads too, to pin down
    // what they leave behind.
    if (c.check) c.check();
  }
}

// Each row ends with a newline, so a caller can append a further row directly, as the 770-cell
// cases do.
std::string Rows(int n, const std::string& row) {
  std::string out;
  for (int i = 0; i < n; ++i) out += row + "\n";
  return out;
}

TEST(KeyValueLevel, Table) {
  RunTable(
      {
          {"fields, missions and rows", "GM=3\nLMT=-5\nMNS0/12/0\nignored before data\ndata=\n1,2,3\r\n4, 5\n", true, "",
           [] {
             EXPECT_EQ(LevelData::mode, ModeGame::Food);
             EXPECT_EQ(LevelData::limitAmount, -5);  // stored as given, no clamping
             // Only the 12 is positive. The zeros on either side of it make no mission, and its
             // place as the second value decides the type.
             ASSERT_EQ(LevelData::requestMissions.size(), 1u);
             EXPECT_EQ(LevelData::requestMissions[0].type, MissionType::CircleEntity);
             EXPECT_EQ(LevelData::requestMissions[0].amount, 12);
             // The second row starts at index 11 however short the first row was. The carriage
             // return after the 3 and the space before the 5 do no harm.
             EXPECT_EQ(LevelData::map[2], 3);
             EXPECT_EQ(LevelData::map[11], 4);
             EXPECT_EQ(LevelData::map[12], 5);
             // This format collects no colours from its cells, unlike the XML one.
             EXPECT_TRUE(LevelData::colorsDict.empty());
             EXPECT_EQ(LevelData::colors, 0);
           }},
          {"every positive mission value counts by its index", "MNS 5//0/7\n", true, "",
           [] {
             ASSERT_EQ(LevelData::requestMissions.size(), 2u);
             EXPECT_EQ(LevelData::requestMissions[0].type, MissionType::Stars);
             EXPECT_EQ(LevelData::requestMissions[1].type, MissionType::Entity);
             EXPECT_EQ(LevelData::GetMission(MissionType::Entity)->amount, 7);
             EXPECT_FALSE(LevelData::GetMission(MissionType::CircleEntity));
           }},
          {"empty comma pieces are dropped", "data=\n,,7,,8\n", true, "",
           [] {
             // Dropped pieces take up no column, so 7 lands in the first cell. A piece holding
             // just a space is not empty and is an error, as a later case shows.
             EXPECT_EQ(LevelData::map[0], 7);
             EXPECT_EQ(LevelData::map[1], 8);
           }},
          {"lines before data= are not rows", "1,2,3\n", true, "", [] { EXPECT_EQ(LevelData::map[0], 0); }},
          {"value that is not an integer", "GM=2\ndata=\n1,x\n", false, "line 3: cell value \"x\" is not an integer",
           [] {
             // The mode and the cell before the bad value remain stored. A failed load does not
             // roll the model back.
             EXPECT_EQ(LevelData::mode, ModeGame::Animals);
             EXPECT_EQ(LevelData::map[0], 1);
           }},
          {"blank piece between commas", "data=\n1, ,2\n", false, "line 2: cell value", nullptr},
          {"bad GM", "GM=\n", false, "line 1: GM value \"\" is not an integer", nullptr},
          {"bad LMT", "LMT=4.5\n", false, "line 1: LMT value \"4.5\" is not an integer", nullptr},
          {"bad MNS", "MNS1/a\n", false, "line 1: MNS value \"a\" is not an integer", nullptr},
          {"row past the 770 cells", "data=\n" + Rows(70, "1") + "2\n", false,
           "line 72: cell index 770 (column 0 of data row 70) is outside the 770 cells",
           [] { EXPECT_EQ(LevelData::map[759], 1); }},
          {"too many values in the last row", "data=\n" + Rows(69, "0") + "1,1,1,1,1,1,1,1,1,1,1,1\n", false,
           "line 71: cell index 770", nullptr},
      },
      &LevelData::ProcessGameDataFromString);
}

// startReadData is static and the parser does not clear it, so a second text without a data= line
// is read as rows straight away. Rows are counted afresh for each text, which is why 2 replaces
// the 1 in the first cell. Reset the model between unrelated texts.
TEST(KeyValueLevel, DataFlagStaysSetForTheNextText) {
  ResetLevelModel();
  ASSERT_TRUE(LevelData::ProcessGameDataFromString("data=\n1\n", "a"));
  EXPECT_TRUE(LevelData::startReadData);
  ASSERT_TRUE(LevelData::ProcessGameDataFromString("2,3\n", "b"));
  EXPECT_EQ(LevelData::map[0], 2);
  EXPECT_EQ(LevelData::map[1], 3);
}

// Writes count tiles and asks gid for the value of each, by index from 0. Tile i ends up in cell i
// of the map.
std::string Tiles(int count, const std::function<int(int)>& gid) {
  std::string out;
  for (int i = 0; i < count; ++i) out += "<tile gid=\"" + std::to_string(gid(i)) + "\"/>";
  return out;
}

// The properties come before the tiles, so property values are already stored when a tile turns
// out to be wrong.
std::string XmlLevel(const std::string& props, const std::string& tiles) {
  return "<map><properties>" + props + "</properties><layer><data>" + tiles + "</data></layer></map>";
}

// Tiles and properties are numbered from 0 in the messages. A COLORS value above 5 is refused
// before it is stored, so colors stays 0.
TEST(XmlLevel, Table) {
  auto none = [](int) { return 0; };
  RunTable(
      {
          {"fixture file", Fixture("vertical.xml"), true, "",
           [] {
             EXPECT_EQ(LevelData::mode, ModeGame::Vertical);
             EXPECT_EQ(LevelData::limitAmount, 35);
             EXPECT_EQ(LevelData::colors, 3);
             EXPECT_EQ(LevelData::star3, 2400);
             EXPECT_EQ(LevelData::map[0], 3);
             EXPECT_EQ(LevelData::map[1], 17);
             // The 17 in the second cell is kept in the map but does not appear among the colour
             // codes.
             EXPECT_EQ(ColorCodes(), (std::vector<int>{3, 1, 5}));
           }},
          {"only plain codes are collected; unknown properties ignored",
           XmlLevel("<property name=\"LMT\" value=\"-2\"/><property name=\"SPEED\" value=\"fast\"/>",
                    Tiles(770, [](int i) { return i == 3 ? 34 : (i == 5 ? 4 : (i == 9 ? 2 : 0)); })),
           true, "",
           [] {
             EXPECT_EQ(LevelData::limitAmount, -2);
             EXPECT_EQ(LevelData::map[3], 34);
             // The codes come in the order of their first tile: 4 at tile 5, then 2 at tile 9. The
             // 34 at tile 3 is not a plain code, and key ends at 2, matching the two codes
             // collected.
             EXPECT_EQ(ColorCodes(), (std::vector<int>{4, 2}));
             EXPECT_EQ(LevelData::key, 2);
           }},
          {"no colour tiles take the fallback", XmlLevel("<property name=\"COLORS\" value=\"4\"/>", Tiles(770, none)),
           true, "", [] { EXPECT_EQ(ColorCodes().size(), 4u); }},
          {"malformed XML", "<map><property name=\"GM\" value=\"1\"></map>", false, ": malformed XML: ", [] {
             EXPECT_EQ(LevelData::mode, ModeGame::Vertical);
           }},
          {"too few tiles", XmlLevel("<property name=\"STAR1\" value=\"5\"/>", Tiles(769, [](int) { return 2; })), false,
           "tile 769: only 769 tile elements, 770 needed",
           [] {
             // The 769 tiles present fill cells 0 to 768, and the message names 769, the first one
             // missing. The property, the cells and the collected colour all survive the failure.
             EXPECT_EQ(LevelData::star1, 5);
             EXPECT_EQ(LevelData::map[768], 2);
             EXPECT_EQ(ColorCodes(), (std::vector<int>{2}));
           }},
          {"tile without gid", XmlLevel("", "<tile gid=\"1\"/><tile/>"), false, "tile 1: a tile needs a gid", nullptr},
          {"gid that is not an integer", XmlLevel("", "<tile gid=\"1\"/><tile gid=\"red\"/>"), false,
           "tile 1: gid \"red\" is not an integer", nullptr},
          {"property without value", XmlLevel("<property name=\"GM\"/>", ""), false,
           "property 0: a property needs a name and a value", nullptr},
          {"property value not an integer", XmlLevel("<property name=\"GM\" value=\"2\"/><property name=\"STAR2\" value=\"x\"/>", ""),
           false, "property 1: STAR2 value \"x\" is not an integer", [] { EXPECT_EQ(LevelData::mode, ModeGame::Animals); }},
          {"COLORS above five", XmlLevel("<property name=\"COLORS\" value=\"6\"/>", Tiles(770, none)), false,
           "property 0: COLORS 6 is above 5", [] { EXPECT_EQ(LevelData::colors, 0); }},
      },
      &LevelData::ProcessGameDataFromXML);
}

// The tile is never closed, so the XML parser itself refuses the text. Its reason must be passed
// on with the offset, behind the level's name.
TEST(XmlLevel, MalformedTextNamesTheLevelAndTheParserReason) {
  ResetLevelModel();
  LevelLoadResult r = LevelData::ProcessGameDataFromXML("<map><tile gid=\"1\"></map>", "level 4");
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error.rfind("level 4: malformed XML: ", 0), 0u) << r.error;
  EXPECT_NE(r.error.find("offset"), std::string::npos);
}

}  // namespace
