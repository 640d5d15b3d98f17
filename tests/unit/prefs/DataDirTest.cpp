/*
 * Checks how the folder for saved data is chosen and created. A table of cases gives resolve an
 * override and a made-up environment and compares the path that comes back, while two more tests
 * run prepare and ensure on a temporary folder on disk.
 */
#include "engine/prefs/DataDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

#include "TempDir.h"

using engine::DataDir;

namespace {

struct DataDirCase {
  const char* name;
  std::string overrideDir;
  std::map<std::string, std::string> env;
  std::string expected;
};

void PrintTo(const DataDirCase& c, std::ostream* os) { *os << c.name; }

class DataDirResolve : public testing::TestWithParam<DataDirCase> {};

TEST_P(DataDirResolve, PicksTheFolder) {
  const DataDirCase& c = GetParam();
  // Answers as getenv does: nullptr for a name that is not set, which is not the same as a name
  // set to an empty string, as in EmptyXdgIsIgnored. The pointer leads into the case's own map, so
  // it stays valid during the call.
  auto env = [&](const char* name) -> const char* {
    auto it = c.env.find(name);
    return it == c.env.end() ? nullptr : it->second.c_str();
  };
  EXPECT_EQ(DataDir::resolve(c.overrideDir, env), std::filesystem::path(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DataDirResolve,
    testing::Values(
        DataDirCase{"OverrideWins", "/tmp/mine", {{"XDG_DATA_HOME", "/x"}, {"HOME", "/h"}}, "/tmp/mine"},
        DataDirCase{"XdgDataHome", "", {{"XDG_DATA_HOME", "/x/data"}, {"HOME", "/h"}}, "/x/data/plinkora"},
        DataDirCase{"RelativeXdgIsIgnored", "", {{"XDG_DATA_HOME", "rel"}, {"HOME", "/h"}},
                    "/h/.local/share/plinkora"},
        DataDirCase{"EmptyXdgIsIgnored", "", {{"XDG_DATA_HOME", ""}, {"HOME", "/h"}},
                    "/h/.local/share/plinkora"},
        DataDirCase{"HomeFallback", "", {{"HOME", "/home/player"}}, "/home/player/.local/share/plinkora"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DataDir, PrepareCreatesMissingFolders) {
  prefs_test::TempDir tmp;
  auto env = [&](const char* name) -> const char* {
    // Static, so that the characters behind the returned pointer outlive the lambda call.
    static std::string xdg;
    xdg = (tmp.path() / "a" / "b").string();
    return std::string(name) == "XDG_DATA_HOME" ? xdg.c_str() : nullptr;
  };
  std::filesystem::path dir = DataDir::prepare("", env);
  EXPECT_EQ(dir, tmp.path() / "a" / "b" / "plinkora");
  EXPECT_TRUE(std::filesystem::is_directory(dir));
  // ensure also succeeds when the folder is already there.
  EXPECT_TRUE(DataDir::ensure(dir));
}

TEST(DataDir, EnsureFailsOnAFile) {
  prefs_test::TempDir tmp;
  const auto file = tmp.file("plain-file");
  { std::ofstream(file) << "x"; }
  EXPECT_FALSE(DataDir::ensure(file));
}

}  // namespace
