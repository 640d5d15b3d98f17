#pragma once
// The key-value preference store: int, float and string values under string keys. Reads and
// writes work on memory and are visible at once; save() writes every change since the last save
// to the SQLite file in one fully synced transaction, so after a crash the file holds exactly the
// state of a completed save. Main thread only.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/prefs/PrefValue.h"

namespace engine {

class PrefsDatabase;

class Prefs {
 public:
  // A store that lives in memory only; save() keeps nothing.
  Prefs();
  // Opens (or creates) the store in the given file. A damaged file is moved aside, logged, and the
  // store starts empty (see recoveredFromDamage).
  explicit Prefs(const std::filesystem::path& file);
  // Saves pending changes, then closes the file.
  ~Prefs();
  Prefs(const Prefs&) = delete;
  Prefs& operator=(const Prefs&) = delete;

  // The int under key, or def when the key is missing or holds another kind.
  int getInt(std::string_view key, int def = 0) const;
  // The float under key, or def when the key is missing or holds another kind.
  float getFloat(std::string_view key, float def = 0.0f) const;
  // The string under key, or def when the key is missing or holds another kind.
  std::string getString(std::string_view key, std::string_view def = {}) const;
  // Stores an int (replacing any value of any kind under key).
  void setInt(std::string_view key, int value);
  // Stores a float (replacing any value of any kind under key).
  void setFloat(std::string_view key, float value);
  // Stores a string (replacing any value of any kind under key).
  void setString(std::string_view key, std::string_view value);
  // True when some value is stored under key.
  bool hasKey(std::string_view key) const;
  // Removes key and its value.
  void deleteKey(std::string_view key);
  // Removes every key.
  void deleteAll();
  // Every stored key with its value, in key order.
  const std::map<std::string, PrefValue, std::less<>>& values() const { return values_; }
  // Forgets every change since the last save (a killed process): the file keeps its last saved state.
  void dropUnsaved() {
    pending_.clear();
    clearPending_ = false;
  }
  // Commits every change since the last save to disk. True when the file now holds the current
  // state; false for a memory-only store or when writing failed (the changes stay pending).
  bool save();

  // True when the store is backed by an open file.
  bool isPersistent() const;
  // True when a damaged file was found at open and moved aside.
  bool recoveredFromDamage() const;
  // Where the damaged file was moved; empty when nothing was moved.
  std::filesystem::path movedAsidePath() const;
  // Counts the changes of stored values since the store opened: a reader keeps what it read until it moves.
  uint64_t changes() const { return changes_; }
  // True when some change has not been saved yet.
  bool hasUnsavedChanges() const { return clearPending_ || !pending_.empty(); }

  // The game's store. Until openGlobal() is called it is a memory-only store.
  static Prefs& global();
  // Opens the game's store in the given file, replacing (and saving) the previous one.
  static Prefs& openGlobal(const std::filesystem::path& file);
  // Saves and closes the game's store; global() afterwards starts a fresh memory-only one.
  static void closeGlobal();
  // File name of the game's store inside the data folder.
  static constexpr const char* kFileName = "prefs.sqlite";

 private:
  const PrefValue* find(std::string_view key) const;
  void put(std::string_view key, PrefValue value);

  std::map<std::string, PrefValue, std::less<>> values_;
  std::map<std::string, std::optional<PrefValue>, std::less<>> pending_;
  bool clearPending_ = false;
  uint64_t changes_ = 0;
  std::unique_ptr<PrefsDatabase> db_;
};

}  // namespace engine
