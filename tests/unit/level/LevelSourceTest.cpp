/*
 * Loads levels by number from real files on disk and checks which folder the text came from, which
 * errors and log lines result, and what the loaders leave in the static LevelData model. The
 * fixture points Util at a data folder and an asset folder made for the running test; tests drop
 * numbered text files there and then call ResourceMgr, BallCreatorLevelReader or LevelData. Those
 * paths, the model and the QApp flag are shared by the whole process, so setup resets the model
 * and teardown clears the paths and the flag.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "LevelTestSupport.h"
#include "engine/core/Log.h"
#include "level/BallCreatorLevelReader.h"
#include "level/LevelData.h"
#include "level/LevelFile.h"
#include "level/ResourceMgr.h"
#include "level/Util.h"

namespace fs = std::filesystem;

namespace {

// A data folder and a built-in asset folder of its own for each test.
class LevelSource : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id plus test name keeps parallel runs and neighbouring tests out of each other's
    // folders.
    root_ = fs::temp_directory_path() / ("plinkora-levels-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that stopped before TearDown may have left the same path behind, and its level files
    // would change which source wins.
    fs::remove_all(root_);
    // std::ofstream creates no folders, so without these the writes below would fail silently and
    // levels would look missing.
    fs::create_directories(root_ / "data" / "quillaby" / "levels");
    fs::create_directories(root_ / "assets" / "levels");
    Util::SetPersistentDataPath((root_ / "data").string());
    Util::SetAppContentPath((root_ / "assets").string());
    // TearDown leaves the model alone, so this reset is what shields a test from values an earlier
    // one stored.
    ResetLevelModel();
  }
  void TearDown() override {
    Util::SetPersistentDataPath("");
    Util::SetAppContentPath("");
    QApp::Instance().loadLevelFromResource = false;
    fs::remove_all(root_);
  }
  void Write(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }
  void DataLevel(int n, const std::string& text) { Write(root_ / "data" / "quillaby" / "levels" / (std::to_string(n) + ".txt"), text); }
  void BuiltIn(int n, const std::string& text) { Write(root_ / "assets" / "levels" / (std::to_string(n) + ".txt"), text); }

  fs::path root_;
};

TEST_F(LevelSource, PathsEndInSlashAndFollowTheGameLayout) {
  EXPECT_EQ(Util::DataPath(), (root_ / "data").string() + "/quillaby/");
  EXPECT_EQ(Util::AppContentPath(), (root_ / "assets").string() + "/");
  EXPECT_EQ(ResourceMgr::DataPathLevelPath(12), Util::DataPath() + "levels/12.txt");
  EXPECT_EQ(ResourceMgr::ResourceLevelPath(12), Util::AppContentPath() + "levels/12.txt");
}

TEST_F(LevelSource, AssetFolderComesFromTheEnvironmentUnlessTheAppSetsOne) {
  const char* before = std::getenv("PLINKORA_ASSETS");
  // setenv may invalidate the pointer getenv returned, so the old value is copied before the
  // variable changes.
  std::string saved = before ? before : "";
  Util::SetAppContentPath("");
  ::setenv("PLINKORA_ASSETS", "/some/assets", 1);
  EXPECT_EQ(Util::AppContentPath(), "/some/assets/");
  Util::SetAppContentPath("/mine/");
  EXPECT_EQ(Util::AppContentPath(), "/mine/");
  // A null pointer means the variable was unset, which differs from set but empty, so the two
  // cases are restored differently.
  if (before) {
    ::setenv("PLINKORA_ASSETS", saved.c_str(), 1);
  } else {
    ::unsetenv("PLINKORA_ASSETS");
  }
}

TEST_F(LevelSource, DataDirectoryWinsOverBuiltInAndEmptyFilesCountAsMissing) {
  struct Case {
    const char* name;
    const char* data;     // null: no file
    const char* builtIn;  // null: no file
    bool resourceOnly;
    // nullopt stands for a level that neither folder could supply.
    std::optional<std::string> expected;
  };
  const Case cases[] = {
      {"updated file in the data directory", "MODE 2\n", "MODE 1\n", false, "MODE 2\n"},
      {"resource-only ignores the data directory", "MODE 2\n", "MODE 1\n", true, "MODE 1\n"},
      {"empty data file falls back", "", "MODE 1\n", false, "MODE 1\n"},
      {"missing data file falls back", nullptr, "MODE 1\n", false, "MODE 1\n"},
      {"missing everywhere", nullptr, nullptr, false, std::nullopt},
  };
  int level = 30;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Rows use levels 31 to 35, one number each, so files written for an earlier row cannot be
    // found by a later one.
    ++level;
    if (c.data) DataLevel(level, c.data);
    if (c.builtIn) BuiltIn(level, c.builtIn);
    // Written for each row because the flag would otherwise stay true after the resource-only
    // case.
    QApp::Instance().loadLevelFromResource = c.resourceOnly;
    EXPECT_EQ(ResourceMgr::LoadLevel(level), c.expected);
  }
}

TEST_F(LevelSource, ADataFileThatIsNoRegularFileFailsWithItsReasonInsteadOfFallingBack) {
  // Opening a named pipe to read normally blocks until a writer comes, and /dev/zero has no end,
  // so a loader that just opened and read these would hang instead of failing.
  fs::path levels = root_ / "data" / "quillaby" / "levels";
  ::mkfifo((levels / "40.txt").c_str(), 0600);
  fs::create_symlink("/dev/zero", levels / "41.txt");
  fs::create_directories(levels / "42.txt");
  // One byte over the limit, the smallest size that must be refused.
  Write(levels / "43.txt", std::string(kMaxLevelFileBytes + 1, '1'));
  const std::pair<int, const char*> cases[] = {
      {40, "is a named pipe"}, {41, "is a device"}, {42, "is a directory"}, {43, "larger than the limit"}};
  for (const auto& [level, reason] : cases) {
    SCOPED_TRACE(level);
    // A good built-in copy exists for each number, so a silent fallback would succeed and the
    // EXPECT_FALSE below would catch it.
    BuiltIn(level, "MODE 1\n1 2 3\n");
    BallCreatorLevelReader reader;
    LevelLoadResult r = reader.LoadDataFromLocal(level);
    EXPECT_FALSE(r);
    EXPECT_NE(r.error.find(reason), std::string::npos) << r.error;
    EXPECT_NE(r.error.find((levels / (std::to_string(level) + ".txt")).string()), std::string::npos) << r.error;
  }
}

TEST_F(LevelSource, LogLinesAreWrittenAsTheGameWritesThem) {
  BuiltIn(5, "MODE 1\n");
  {
    // The enclosing block ends this capture before the next one starts, which keeps the records of
    // levels 5 and 6 apart.
    engine::LogCapture log;
    ResourceMgr::LoadLevel(5);
    ASSERT_EQ(log.records().size(), 2u);
    EXPECT_EQ(log.records()[0].message, "从datapath加载关卡 :5");
    EXPECT_EQ(log.records()[1].message, "从Resources加载成功 5");
    EXPECT_EQ(log.records()[1].level, engine::LogLevel::Debug);
  }
  engine::LogCapture log;
  EXPECT_FALSE(ResourceMgr::LoadLevel(6).has_value());
  EXPECT_EQ(log.records().back().message, "加载关卡失败 6");
}

TEST_F(LevelSource, BoardReaderLoadsByNumberAndAsksTwiceForAMissingLevel) {
  BuiltIn(3, "MODE 1\nSIZE 11/70\nLIMIT 0/22\n1 2\n");
  BallCreatorLevelReader reader;
  LevelLoadResult ok = reader.LoadDataFromLocal(3);
  EXPECT_TRUE(ok) << ok.error;
  EXPECT_EQ(LevelData::whichlevel, 3);
  // In LIMIT 0/22 the second value is the amount; the first is the limit type.
  EXPECT_EQ(LevelData::LimitAmount(), 22);
  EXPECT_EQ(reader.maxCols, 11);

  engine::LogCapture log;
  LevelLoadResult missing = reader.LoadDataFromLocal(4);
  EXPECT_FALSE(missing);
  EXPECT_TRUE(missing.error.starts_with("level 4: there is no such level")) << missing.error;
  // The number is stored even though loading failed, so whichlevel does not prove that a level was
  // loaded.
  EXPECT_EQ(LevelData::whichlevel, 4);
  int failures = 0;
  for (const auto& r : log.records()) failures += r.message == "加载关卡失败 4";
  // Each failed lookup logs the message once, so two records mean the reader asked ResourceMgr a
  // second time before giving up.
  EXPECT_EQ(failures, 2);
  EXPECT_TRUE(log.contains("level 4: there is no such level"));
}

TEST_F(LevelSource, BrokenLevelReportsLevelLineAndReason) {
  BuiltIn(8, "SIZE 11/70\nSTARS 1/2\n");
  BallCreatorLevelReader reader;
  LevelLoadResult r = reader.LoadDataFromLocal(8);
  EXPECT_FALSE(r);
  EXPECT_EQ(r.error, "level 8, line 2: STARS needs 3 values, found 2");
}

TEST_F(LevelSource, GetTargetReadsTheSummaryOverTheModel) {
  BuiltIn(11, "MODE 3\nBOOSTS 1/1/0/0/0/0\nSIZE 11/70\n1 2 3\n");
  LevelData::colorsDict[0] = BallColor::green;
  // The level text has the row 1 2 3, so finding 42 here afterwards shows that the summary skips
  // board data, while the colour set is emptied.
  LevelData::map[0] = 42;
  LevelLoadResult r;
  EXPECT_EQ(LevelData::GetTarget(11, &r), ModeGame::Food);
  EXPECT_TRUE(r) << r.error;
  EXPECT_EQ(LevelData::whichlevel, 11);
  EXPECT_TRUE(LevelData::boosts[1]);
  EXPECT_TRUE(LevelData::colorsDict.empty());
  EXPECT_EQ(LevelData::map[0], 42);

  LevelData::GetTarget(12, &r);
  EXPECT_FALSE(r);
  EXPECT_TRUE(r.error.starts_with("level 12: there is no such level")) << r.error;
}

TEST_F(LevelSource, KeyValueAndXmlLoadByNumber) {
  BuiltIn(14, "GM=2\nMNS300/0/4\ndata=\n5,5\n");
  LevelData::requestMissions.emplace_back(1, MissionType::Entity);
  EXPECT_TRUE(LevelData::LoadDataFromLocal(14));
  ASSERT_EQ(LevelData::requestMissions.size(), 2u);
  EXPECT_EQ(LevelData::GetScoreTarget(14), 300);
  // Level 99 has no file, and the answer is 0 rather than the 300 still known from level 14.
  EXPECT_EQ(LevelData::GetScoreTarget(99), 0);

  std::string tiles;
  // The board has 11 x 70 = 770 cells. Just the first tile carries a colour, so the colour set
  // must come out as the single code 4.
  for (int i = 0; i < 770; ++i) tiles += i == 0 ? "<tile gid=\"4\"/>" : "<tile gid=\"0\"/>";
  BuiltIn(15, "<map><property name=\"GM\" value=\"4\"/>" + tiles + "</map>");
  EXPECT_TRUE(LevelData::LoadDataFromXML(15));
  EXPECT_EQ(LevelData::mode, ModeGame::Boss);
  EXPECT_EQ(ColorCodes(), (std::vector<int>{4}));

  LevelData::LoadDataFromURL(77);
  EXPECT_EQ(LevelData::whichlevel, 77);
}

}  // namespace
