#pragma once
// The SQLite file behind the preference store. Opening checks the file and moves a damaged one
// aside; changes reach the file only through commit(), one transaction per call, fully synced.
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/prefs/PrefValue.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class PrefsDatabase {
 public:
  using Values = std::map<std::string, PrefValue, std::less<>>;
  // Key -> new value, or nullopt for a key to delete.
  using Changes = std::map<std::string, std::optional<PrefValue>, std::less<>>;

  // Opens or creates the file in WAL mode and runs a quick integrity check. A file that cannot be
  // read as a sound store is renamed with a timestamped suffix and a fresh one is created.
  explicit PrefsDatabase(std::filesystem::path file);
  // Closes the file (uncommitted changes are not written).
  ~PrefsDatabase();
  PrefsDatabase(const PrefsDatabase&) = delete;
  PrefsDatabase& operator=(const PrefsDatabase&) = delete;

  // True when the file is open and commits can be made.
  bool isOpen() const { return db_ != nullptr; }
  // True when a damaged file was moved aside during open.
  bool recoveredFromDamage() const { return !movedAside_.empty(); }
  // Where the damaged file went; empty when nothing was moved.
  const std::filesystem::path& movedAsidePath() const { return movedAside_; }
  // The values stored in the file when it was opened.
  const Values& loadedValues() const { return loaded_; }
  // The file this store lives in.
  const std::filesystem::path& file() const { return file_; }

  // Writes the changes in one transaction (after deleting every row when clearFirst) and waits
  // until they are on disk. False, with the file unchanged, on any failure.
  bool commit(const Changes& changes, bool clearFirst);

 private:
  enum class Outcome { Ok, Damaged, Unavailable };

  Outcome tryOpen();
  Outcome check(int rc, const char* what);
  void close();
  bool moveAside();
  bool run(sqlite3_stmt* stmt);

  std::filesystem::path file_;
  std::filesystem::path movedAside_;
  Values loaded_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;
  sqlite3_stmt* rollback_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* erase_ = nullptr;
  sqlite3_stmt* clear_ = nullptr;
};

}  // namespace engine
