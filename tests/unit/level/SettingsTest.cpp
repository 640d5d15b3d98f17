// The deployment settings: the file, then the environment, then the command line.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "level/Settings.h"

namespace fs = std::filesystem;

namespace {

// The process id in the name keeps test processes that run side by side from overwriting each
// other's files. The unnamed stream is destroyed at the end of its own statement, so the text is
// flushed and closed before the path is handed back.
fs::path writeFile(const std::string& name, const std::string& text) {
  fs::path p = fs::temp_directory_path() / ("plinkora-settings-" + std::to_string(::getpid()) + "-" + name);
  std::ofstream(p) << text;
  return p;
}

}  // namespace

TEST(Settings, TheGameFileGivesTheDownloadLimitAndEachLayerOverridesTheOneBelow) {
  Settings s;
  std::string error;
  ASSERT_TRUE(s.loadFile(PLINKORA_SOURCE_DIR "/assets/settings.json", error)) << error;
  EXPECT_EQ(s.downloadMaxBytes(), 64 << 20);
  std::map<std::string, std::string> env{{"PLINKORA_DOWNLOAD_MAX_BYTES", "5000"}};
  // count() is asked first because env[n] alone would insert an entry for a name that is not
  // there.
  s.applyEnvironment([&](const char* n) { return env.count(n) ? env[n].c_str() : nullptr; });
  EXPECT_EQ(s.downloadMaxBytes(), 5000);
  ASSERT_TRUE(s.applyOverride("downloadMaxBytes=700", error));
  EXPECT_EQ(s.downloadMaxBytes(), 700);
  // The call succeeds for -1, but the limit read back is the built-in default and not the 700 set
  // just before.
  ASSERT_TRUE(s.applyOverride("downloadMaxBytes=-1", error));
  EXPECT_EQ(s.downloadMaxBytes(), Settings::kDefaultDownloadMaxBytes);
  EXPECT_FALSE(s.applyOverride("downloadMaxBytes", error));
  EXPECT_EQ(Settings::environmentName("levelServerUrl"), "PLINKORA_LEVEL_SERVER_URL");
}

TEST(Settings, AMissingFileKeepsTheDefaultsAndABrokenOneSaysWhy) {
  Settings s;
  std::string error;
  EXPECT_TRUE(s.loadFile("/nonexistent/settings.json", error));
  EXPECT_EQ(s.downloadMaxBytes(), Settings::kDefaultDownloadMaxBytes);
  for (const char* text : {"{\"downloadMaxBytes\": ", "[1, 2]", "{\"nested\": {\"a\": 1}}"}) {
    fs::path p = writeFile("broken.json", text);
    // The three texts share one path, so a message left from the previous round would satisfy the
    // path check below.
    error.clear();
    EXPECT_FALSE(s.loadFile(p.string(), error)) << text;
    EXPECT_NE(error.find(p.string()), std::string::npos) << error;
    fs::remove(p);
  }
}
