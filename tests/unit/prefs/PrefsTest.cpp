/*
 * Exercises the key-value store in memory and then through a file. A store built without a path
 * works but cannot save; one built with a path loads what the file holds, keeps changes in memory
 * and writes them on save or on closing. Tests of saved data therefore close one store in an inner
 * block and open another on the same path. The last test covers the shared global store, which
 * persists only once it has been opened with a path.
 */
#include "engine/prefs/Prefs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TempDir.h"

using engine::Prefs;
using prefs_test::TempDir;

namespace {

TEST(Prefs, MissingKeysGiveTheDefault) {
  Prefs prefs;
  EXPECT_EQ(prefs.getInt("Gems"), 0);
  EXPECT_EQ(prefs.getInt("Gems", 25), 25);
  EXPECT_EQ(prefs.getFloat("volume"), 0.0f);
  EXPECT_EQ(prefs.getFloat("volume", 0.5f), 0.5f);
  EXPECT_EQ(prefs.getString("lastday"), "");
  EXPECT_EQ(prefs.getString("lastday", "never"), "never");
  // Asking for a key with a default does not create it.
  EXPECT_FALSE(prefs.hasKey("Gems"));
}

// A key holds one value of one kind; reading it as another kind gives the default.
TEST(Prefs, EachKeyHoldsOneKind) {
  Prefs prefs;
  prefs.setInt("k", 7);
  EXPECT_EQ(prefs.getInt("k", -1), 7);
  // Nothing is converted: the stored 7 does not come back as 7.0f.
  EXPECT_EQ(prefs.getFloat("k", -1.0f), -1.0f);
  EXPECT_EQ(prefs.getString("k", "d"), "d");

  prefs.setFloat("k", 2.5f);
  EXPECT_EQ(prefs.getInt("k", -1), -1);
  EXPECT_EQ(prefs.getFloat("k", -1.0f), 2.5f);

  prefs.setString("k", "text");
  EXPECT_EQ(prefs.getFloat("k", -1.0f), -1.0f);
  EXPECT_EQ(prefs.getString("k"), "text");
  EXPECT_TRUE(prefs.hasKey("k"));
}

TEST(Prefs, DeleteKeyAndDeleteAll) {
  Prefs prefs;
  prefs.setInt("a", 1);
  prefs.setInt("b", 2);
  prefs.setString("c", "3");
  prefs.deleteKey("a");
  // Removing a key that was never set is allowed and leaves the others alone.
  prefs.deleteKey("never-set");
  EXPECT_FALSE(prefs.hasKey("a"));
  EXPECT_EQ(prefs.getInt("a", 9), 9);
  EXPECT_TRUE(prefs.hasKey("b"));
  prefs.deleteAll();
  EXPECT_FALSE(prefs.hasKey("b"));
  EXPECT_FALSE(prefs.hasKey("c"));
  prefs.setInt("b", 5);
  EXPECT_EQ(prefs.getInt("b"), 5);
}

// A reader that keeps what it read relies on the change count: every write moves it, reads never do.
TEST(Prefs, EveryWriteMovesTheChangeCountAndReadsLeaveIt) {
  Prefs prefs;
  uint64_t seen = prefs.changes();
  // Compares with the count seen at the previous call and then remembers the new one, so each
  // check covers just the calls made since the last. It asks for a difference, not for a step of
  // one.
  auto moved = [&] {
    const bool m = prefs.changes() != seen;
    seen = prefs.changes();
    return m;
  };
  prefs.setInt("a", 1);
  EXPECT_TRUE(moved()) << "setInt";
  prefs.setInt("a", 2);
  EXPECT_TRUE(moved()) << "setInt over a value";
  prefs.setFloat("b", 1.5f);
  EXPECT_TRUE(moved()) << "setFloat";
  prefs.setString("c", "x");
  EXPECT_TRUE(moved()) << "setString";
  (void)prefs.getInt("a");
  (void)prefs.getString("c");
  (void)prefs.hasKey("b");
  prefs.deleteKey("never-set");
  EXPECT_FALSE(moved()) << "reads and the removal of a missing key";
  prefs.deleteKey("a");
  EXPECT_TRUE(moved()) << "deleteKey";
  // The keys b and c are still stored here, so there is something to remove.
  prefs.deleteAll();
  EXPECT_TRUE(moved()) << "deleteAll";
}

TEST(Prefs, MemoryOnlyStoreSavesNothing) {
  Prefs prefs;
  prefs.setInt("a", 1);
  EXPECT_FALSE(prefs.isPersistent());
  EXPECT_FALSE(prefs.save());
  EXPECT_EQ(prefs.getInt("a"), 1);
}

// Keys and values come from outside (level names, server texts): they are stored byte for byte.
TEST(Prefs, UnusualKeysAndValuesRoundTripThroughTheFile) {
  TempDir dir;
  // The explicit length of 10 keeps the zero byte and the text after it, which a plain literal
  // would lose. The empty string is a key like the others.
  const std::vector<std::string> keys = {
      "plain",
      "quote ' and \" and ; DROP TABLE prefs; --",
      "中文键",
      std::string("nul\0inside", 10),
      "",
      std::string(5000, 'k'),
  };
  {
    Prefs prefs(dir.file("p.sqlite"));
    ASSERT_TRUE(prefs.isPersistent());
    // The index makes each value different, so keys that got mixed up would show: the empty key,
    // for example, holds "#4".
    for (size_t i = 0; i < keys.size(); ++i) prefs.setString(keys[i], keys[i] + "#" + std::to_string(i));
    // The smallest normal float and one third are compared exactly after reopening, so a float
    // written with too few digits would fail.
    prefs.setFloat("f-min", 1.17549435e-38f);
    prefs.setFloat("f-third", 1.0f / 3.0f);
    prefs.setInt("i-min", INT32_MIN);
    prefs.setInt("i-max", INT32_MAX);
    ASSERT_TRUE(prefs.save());
  }
  Prefs reopened(dir.file("p.sqlite"));
  for (size_t i = 0; i < keys.size(); ++i) {
    EXPECT_EQ(reopened.getString(keys[i]), keys[i] + "#" + std::to_string(i)) << "key " << i;
  }
  EXPECT_EQ(reopened.getFloat("f-min"), 1.17549435e-38f);
  EXPECT_EQ(reopened.getFloat("f-third"), 1.0f / 3.0f);
  EXPECT_EQ(reopened.getInt("i-min"), INT32_MIN);
  EXPECT_EQ(reopened.getInt("i-max"), INT32_MAX);
}

// Every kind of change (set, replace with another kind, delete, delete all) survives a reopen
// once saved.
TEST(Prefs, SavedChangesSurviveReopening) {
  TempDir dir;
  const auto file = dir.file("p.sqlite");
  {
    Prefs prefs(file);
    prefs.setInt("Gems", 100);
    prefs.setInt("Lifes", 5);
    prefs.setString("lastday", "6/11/2024");
    ASSERT_TRUE(prefs.save());
    // These keys are in the file since the first save, so the second save has to replace and
    // remove entries, not just add them.
    prefs.setFloat("Lifes", 4.5f);
    prefs.deleteKey("lastday");
    prefs.setInt("OpenLevel", 12);
    ASSERT_TRUE(prefs.save());
  }
  {
    Prefs prefs(file);
    EXPECT_EQ(prefs.getInt("Gems"), 100);
    EXPECT_EQ(prefs.getFloat("Lifes"), 4.5f);
    EXPECT_FALSE(prefs.hasKey("lastday"));
    EXPECT_EQ(prefs.getInt("OpenLevel"), 12);
    // The deletion and the writes after it go into one save. Gems must end as 3 and not 100, and
    // OpenLevel, set and deleted again, must come back neither as 1 nor as the earlier 12.
    prefs.deleteAll();
    prefs.setInt("Gems", 3);
    prefs.setInt("OpenLevel", 1);
    prefs.deleteKey("OpenLevel");
    ASSERT_TRUE(prefs.save());
  }
  Prefs prefs(file);
  EXPECT_EQ(prefs.getInt("Gems"), 3);
  EXPECT_FALSE(prefs.hasKey("Lifes"));
  EXPECT_FALSE(prefs.hasKey("OpenLevel"));
  EXPECT_FALSE(prefs.recoveredFromDamage());
}

// The game saves explicitly; a store closed normally keeps its last writes as well.
TEST(Prefs, ClosingSavesPendingChanges) {
  TempDir dir;
  {
    Prefs prefs(dir.file("p.sqlite"));
    prefs.setInt("Gems", 42);
    // No save call follows, so the value can reach the file only when the store is destroyed.
    EXPECT_TRUE(prefs.hasUnsavedChanges());
  }
  Prefs prefs(dir.file("p.sqlite"));
  EXPECT_EQ(prefs.getInt("Gems"), 42);
}

// Two stores on one file: what the first has not saved is not in the file.
TEST(Prefs, UnsavedWritesStayOutOfTheFile) {
  TempDir dir;
  Prefs writer(dir.file("p.sqlite"));
  writer.setInt("saved", 1);
  ASSERT_TRUE(writer.save());
  writer.setInt("unsaved", 2);
  // The writer has to stay open here, because closing it would save the pending key.
  Prefs reader(dir.file("p.sqlite"));
  EXPECT_EQ(reader.getInt("saved"), 1);
  EXPECT_FALSE(reader.hasKey("unsaved"));
}

TEST(Prefs, UnreachableFolderGivesAWorkingMemoryStore) {
  TempDir dir;
  // The missing parent folder is not created. The store falls back to memory and does not count
  // this as damage.
  Prefs prefs(dir.file("no-such-folder") / "p.sqlite");
  EXPECT_FALSE(prefs.isPersistent());
  EXPECT_FALSE(prefs.recoveredFromDamage());
  prefs.setInt("Gems", 1);
  EXPECT_EQ(prefs.getInt("Gems"), 1);
  EXPECT_FALSE(prefs.save());
}

TEST(Prefs, GlobalStoreIsMemoryOnlyUntilOpened) {
  TempDir dir;
  // The global store is shared by the whole process, so one left open by another test is closed
  // first.
  Prefs::closeGlobal();
  EXPECT_FALSE(Prefs::global().isPersistent());
  Prefs& opened = Prefs::openGlobal(dir.file(Prefs::kFileName));
  EXPECT_EQ(&opened, &Prefs::global());
  EXPECT_TRUE(Prefs::global().isPersistent());
  Prefs::global().setInt("Gems", 8);
  // The 8 was never saved explicitly; closing has to write it before the separate store below
  // reads the file.
  Prefs::closeGlobal();
  EXPECT_EQ(Prefs(dir.file(Prefs::kFileName)).getInt("Gems"), 8);
}

}  // namespace
