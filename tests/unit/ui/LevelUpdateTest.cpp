// The level update against a real local HTTP server: every file is checked byte for byte after
// each case.
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "level/Util.h"
#include "ui/LevelFiles.h"

namespace fs = std::filesystem;

namespace {

// Binary mode keeps line ends as they are. A file that cannot be opened reads as an empty string.
std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

// Missing parent directories are made first, since a stream does not create them. The temporary
// stream closes at the end of the statement, so the file is complete on return.
void writeFile(const fs::path& p, const std::string& text) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << text;
}

// One server process serves the whole suite from root_/served. Each test gets its own directory,
// named after it, with "content" for the built-in files and "data" for the installed ones, and
// starts with nothing served.
class LevelUpdate : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The process id in the name keeps test programs running at the same time out of each other's
    // files.
    root_ = fs::temp_directory_path() / ("plinkora-levels-" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "served");
    std::string portFile = (root_ / "port").string();
    // The shell puts the server in the background and writes its process id to a file for the
    // teardown. The command's status therefore says nothing about whether the server came up.
    std::string cmd = "python3 " PLINKORA_SOURCE_DIR "/tests/unit/ui/level_server.py " + (root_ / "served").string() +
                      " " + portFile + " >/dev/null 2>&1 & echo $! > " + (root_ / "pid").string();
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    // The port file appearing is the sign that the server has started. The wait is at most 200
    // times 25 ms, or 5 seconds.
    for (int i = 0; i < 200 && !fs::exists(portFile); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(25));
    ASSERT_TRUE(fs::exists(portFile)) << "the level server did not start";
    base_ = "http://127.0.0.1:" + readFile(portFile) + "/panda/";
  }
  static void TearDownTestSuite() {
    int pid = std::atoi(readFile(root_ / "pid").c_str());
    // A missing or empty pid file gives 0, and kill with 0 would signal the test's own process
    // group.
    if (pid > 0) ::kill(pid, SIGTERM);
    fs::remove_all(root_);
  }

  // Also called by hand for each case of a table, so it must clear everything an earlier case
  // left, both served and installed.
  void SetUp() override {
    dir_ = root_ / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(dir_);
    fs::remove_all(root_ / "served");
    fs::create_directories(root_ / "served" / "levels");
    setup_.contentDir = (dir_ / "content").string() + "/";
    setup_.dataDir = (dir_ / "data").string() + "/";
    setup_.base = base_;
    setup_.stamp = "20270101120000";
    setup_.manifestTimeoutMs = 2000;
    setup_.fileTimeoutMs = 1000;
  }

  fs::path data(const std::string& rel) const { return dir_ / "data" / rel; }
  void serve(const std::string& rel, const std::string& text) { writeFile(root_ / "served" / rel, text); }
  // Serves the manifest with lines "path|md5".
  void serveManifest(const std::string& lines) { serve("files.txt", lines); }

  static inline fs::path root_;
  static inline std::string base_;
  fs::path dir_;
  LevelFilesSetup setup_;
};

TEST_F(LevelUpdate, BuiltInFilesAreWrittenOnceAndRepairedWhenDamaged) {
  writeFile(dir_ / "content/levels/1.txt", "level one");
  writeFile(dir_ / "content/levels/2.txt", "level two");
  // The manifest also holds an empty line and a path that leads out of the data directory. Neither
  // stops the two good files from being installed.
  writeFile(dir_ / "content/levels/files.txt", "levels/1.txt|" + Util::md5("level one") + "\nlevels/2.txt|" +
                                                    Util::md5("level two") + "\n\n../evil.txt|" + Util::md5("x") + "\n");
  // This resolves to a file beside the data directory, which the check must leave alone.
  writeFile(dir_ / "data/../prefs.sqlite", "player data");
  EXPECT_TRUE(LevelFiles::CheckBuiltIn(setup_, {}));
  EXPECT_EQ(readFile(data("levels/1.txt")), "level one");
  EXPECT_EQ(readFile(data("levels/2.txt")), "level two");
  EXPECT_FALSE(fs::exists(dir_ / "evil.txt"));
  EXPECT_EQ(readFile(dir_ / "prefs.sqlite"), "player data");
  EXPECT_FALSE(LevelFiles::CheckBuiltIn(setup_, {}));  // nothing new: nothing written

  // One file is damaged and the other missing, so a single call has to handle both repairs.
  writeFile(data("levels/2.txt"), "level tw");  // damaged on disk
  fs::remove(data("levels/1.txt"));
  EXPECT_TRUE(LevelFiles::CheckBuiltIn(setup_, {}));
  EXPECT_EQ(readFile(data("levels/1.txt")), "level one");
  EXPECT_EQ(readFile(data("levels/2.txt")), "level two");
}

TEST_F(LevelUpdate, AGoodFileReplacesTheOldOneAndTheManifestIsWrittenLast) {
  writeFile(data("levels/1.txt"), "old one");
  writeFile(data("levels/2.txt"), "same two");
  serve("levels/1.txt", "new one");
  serve("levels/2.txt.status", "500");  // never asked for: its digest already matches
  // The second digest has spaces around it. It must still match the file on disk, and the manifest
  // written afterwards holds it without them.
  serveManifest("levels/1.txt|" + Util::md5("new one") + "\nlevels/2.txt| " + Util::md5("same two") + " \n");
  LevelFilesResult r = LevelFiles::UpdateFromServer(setup_, {});
  EXPECT_FALSE(r.failed) << r.reason;
  EXPECT_TRUE(r.updated);
  EXPECT_EQ(readFile(data("levels/1.txt")), "new one");
  EXPECT_EQ(readFile(data("levels/2.txt")), "same two");
  EXPECT_EQ(readFile(data("files.txt")),
            "levels/1.txt|" + Util::md5("new one") + "\nlevels/2.txt|" + Util::md5("same two") + "\n");
  // The download's temporary file must not stay behind.
  EXPECT_FALSE(fs::exists(data("levels/1.txt.part")));
}

TEST_F(LevelUpdate, ABadDownloadKeepsTheOldFileByteForByte) {
  struct Case {
    const char* name;
    const char* companion;  // how the server serves the new file
    const char* companionText;
    bool wrongDigest;
  };
  // A companion file next to the served one tells the server how to misbehave. Without one the
  // file is served normally, so only the digest in the manifest is wrong.
  const Case cases[] = {
      {"wrong digest", nullptr, nullptr, true}, {"truncated", ".trunc", "", false},
      {"stalled", ".stall", "", false},         {"endless", ".endless", "", false},
      {"not found", ".status", "404", false},   {"server error", ".status", "500", false},
  };
  for (const Case& c : cases) {
    // The framework runs SetUp only once per test, so each further case needs its own call to
    // start from empty directories.
    SetUp();
    writeFile(data("levels/1.txt"), "old one\n");
    serve("levels/1.txt", "new one\n");
    if (c.companion) serve(std::string("levels/1.txt") + c.companion, c.companionText);
    serveManifest("levels/1.txt|" + Util::md5(c.wrongDigest ? "something else" : "new one\n") + "\n");
    LevelFilesResult r = LevelFiles::UpdateFromServer(setup_, {});
    EXPECT_TRUE(r.failed) << c.name;
    EXPECT_FALSE(r.updated) << c.name;
    EXPECT_EQ(readFile(data("levels/1.txt")), "old one\n") << c.name;
    EXPECT_FALSE(fs::exists(data("levels/1.txt.part"))) << c.name;
    // After a failure the stored manifest holds the digest of the old file still on disk, not the
    // one the server announced. It describes what is really installed.
    EXPECT_EQ(readFile(data("files.txt")), "levels/1.txt|" + Util::md5("old one\n") + "\n") << c.name;
  }
}

TEST_F(LevelUpdate, HostilePathsAreRefusedAndTheRestIsUpdated) {
  // Absolute paths, parent steps, backslashes, escapes encoded once and twice, and a drive letter.
  // The last entry climbs nowhere, but lies outside levels/ and is refused as well.
  const char* hostile[] = {"/tmp/plinkora-evil.txt", "../evil.txt",        "levels/../../evil.txt",
                           "levels\\..\\evil.txt",    "levels/%2e%2e/%2e%2e/evil.txt", "levels/%252e%252e/x.txt",
                           "C:/evil.txt",             "evil.txt"};
  std::string manifest;
  for (const char* p : hostile) manifest += std::string(p) + "|" + Util::md5("evil") + "\n";
  manifest += "levels/3.txt|" + Util::md5("three") + "\n";
  serve("levels/3.txt", "three");
  // This file really is served, so its absence from the data directory comes from the refusal and
  // not from a failed download.
  serve("evil.txt", "evil");
  serveManifest(manifest);
  LevelFilesResult r = LevelFiles::UpdateFromServer(setup_, {});
  // Refused lines do not make the update fail. They are left out of the stored manifest, which
  // lists only levels/3.txt.
  EXPECT_FALSE(r.failed) << r.reason;
  EXPECT_EQ(readFile(data("levels/3.txt")), "three");
  EXPECT_FALSE(fs::exists("/tmp/plinkora-evil.txt"));
  EXPECT_FALSE(fs::exists(dir_ / "evil.txt"));
  EXPECT_FALSE(fs::exists(data("evil.txt")));
  EXPECT_EQ(readFile(data("files.txt")), "levels/3.txt|" + Util::md5("three") + "\n");
}

TEST_F(LevelUpdate, NoServerFailsFastAndTouchesNothing) {
  writeFile(data("levels/1.txt"), "old one");
  // Nothing is expected to listen on this local port, so even the manifest cannot be fetched.
  setup_.base = "http://127.0.0.1:9/panda/";
  LevelFilesResult r = LevelFiles::UpdateFromServer(setup_, {});
  EXPECT_TRUE(r.failed);
  EXPECT_EQ(readFile(data("levels/1.txt")), "old one");
}

}  // namespace
