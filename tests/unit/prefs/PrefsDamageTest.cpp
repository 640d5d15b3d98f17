/*
 * Damages a preference file in several ways and checks that opening it moves the bytes aside
 * unchanged, logs an error naming the new path and goes on with an empty store that can save. Each
 * table entry leaves a damaged file at the given path, and the parameterised test runs it before
 * the store opens that file. A last test damages the same path twice and expects two separate
 * files.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "TempDir.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"

using engine::Prefs;
using prefs_test::TempDir;

namespace {

std::string readAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeAll(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// A store of many keys, written and closed, so its table spans several pages.
void makeSoundStore(const std::filesystem::path& file) {
  Prefs prefs(file);
  for (int i = 0; i < 400; ++i) prefs.setString("key" + std::to_string(i), std::string(40, 'v'));
  ASSERT_TRUE(prefs.save());
}

struct DamageCase {
  const char* name;
  // A plain function pointer, so the lambdas in the table cannot capture anything.
  void (*damage)(const std::filesystem::path& file);
};

const DamageCase kDamageCases[] = {
    {"NotADatabase",
     [](const std::filesystem::path& file) {
       writeAll(file, "this is not a preference store, just some text the disk left behind\n");
     }},
    {"PagesOverwritten",
     [](const std::filesystem::path& file) {
       makeSoundStore(file);
       std::string bytes = readAll(file);
       // The loop below starts at byte 4096; a file of more than 8192 bytes gives it at least 4097
       // bytes to overwrite.
       ASSERT_GT(bytes.size(), 8192u);
       // The first 4096 bytes stay intact, so the damage lies deeper in the file. The filler
       // varies with the position: 0xA5 at 4096, then 0xA5 ^ 0x1F = 0xBA.
       for (size_t i = 4096; i < bytes.size(); ++i) bytes[i] = static_cast<char>(0xA5 ^ (i * 31));
       writeAll(file, bytes);
     }},
    {"HeaderScrambled",
     [](const std::filesystem::path& file) {
       makeSoundStore(file);
       std::string bytes = readAll(file);
       // An SQLite file begins with a 100-byte header whose first 16 bytes are its signature.
       // Those stay, so the file still looks like a database at first.
       for (size_t i = 16; i < 100; ++i) bytes[i] = static_cast<char>(0xFF);
       writeAll(file, bytes);
     }},
};

void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

class PrefsDamage : public testing::TestWithParam<DamageCase> {};

TEST_P(PrefsDamage, DamagedFileIsMovedAsideReportedAndTheStoreStartsEmpty) {
  TempDir dir;
  const auto file = dir.file("prefs.sqlite");
  GetParam().damage(file);
  const std::string damagedBytes = readAll(file);

  // Has to exist before the store does, to catch what is logged while the file is opened.
  engine::LogCapture log;
  {
    Prefs prefs(file);
    EXPECT_TRUE(prefs.recoveredFromDamage());
    const auto aside = prefs.movedAsidePath();
    ASSERT_FALSE(aside.empty());
    EXPECT_EQ(aside.parent_path(), file.parent_path());
    // rfind with position 0 can only match at the start, so this is a prefix check.
    EXPECT_EQ(aside.filename().string().rfind("prefs.sqlite.damaged-", 0), 0u) << aside;
    EXPECT_EQ(readAll(aside), damagedBytes) << "the damaged file is kept as it was";
    bool loggedAsError = false;
    for (const auto& record : log.records()) {
      if (record.level == engine::LogLevel::Error &&
          record.message.find(aside.string()) != std::string::npos) {
        loggedAsError = true;
      }
    }
    EXPECT_TRUE(loggedAsError);

    EXPECT_TRUE(prefs.isPersistent());
    EXPECT_FALSE(prefs.hasKey("key1"));
    prefs.setInt("Gems", 10);
    ASSERT_TRUE(prefs.save());
  }
  // The first store is closed by now, so the 10 comes from the fresh file.
  Prefs reopened(file);
  EXPECT_FALSE(reopened.recoveredFromDamage());
  EXPECT_EQ(reopened.getInt("Gems"), 10);
}

INSTANTIATE_TEST_SUITE_P(Cases, PrefsDamage, testing::ValuesIn(kDamageCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A second damaged file in the same second does not overwrite the first one moved aside.
TEST(PrefsDamageNames, EachDamagedFileKeepsItsOwnName) {
  TempDir dir;
  const auto file = dir.file("prefs.sqlite");
  writeAll(file, "first damaged file, not a database at all......................................");
  // The temporary store is destroyed at the end of this statement, so it is closed before the file
  // is removed and written again.
  std::filesystem::path first = Prefs(file).movedAsidePath();
  std::filesystem::remove(file);
  writeAll(file, "second damaged file, also not a database.........................................");
  std::filesystem::path second = Prefs(file).movedAsidePath();
  ASSERT_FALSE(first.empty());
  ASSERT_FALSE(second.empty());
  EXPECT_NE(first, second);
  EXPECT_EQ(readAll(first).rfind("first", 0), 0u);
  EXPECT_EQ(readAll(second).rfind("second", 0), 0u);
}

}  // namespace
