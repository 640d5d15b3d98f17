/*
 * Loads a SQLite table of typed values into memory at open and afterwards changes rows only in
 * whole transactions. The constructor drives tryOpen(), which checks the file, reads its rows and
 * prepares the statements that commit() reuses, while check() sorts failures into damaged or
 * unavailable. A damaged file is moved aside and the open is tried once more; if no attempt
 * succeeds, the database stays closed with no values loaded.
 */
#include "engine/prefs/PrefsDatabase.h"

#include <sqlite3.h>

#include <chrono>
#include <ctime>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {

namespace {

// The value column has no declared type, so SQLite stores each integer, real or text as it was
// bound.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " kind INTEGER NOT NULL,"
    " value)";

#ifdef __EMSCRIPTEN__
// The browser's file system has no shared memory for a write-ahead log: the classic rollback journal.
constexpr const char* kJournalPragma = "PRAGMA journal_mode=DELETE";
constexpr const char* kJournalMode = "delete";
#else
constexpr const char* kJournalPragma = "PRAGMA journal_mode=WAL";
constexpr const char* kJournalMode = "wal";
#endif

// Errors that say the file is busy or not ours to write right now, not that it is damaged.
bool isTransient(int rc) {
  // Extended result codes carry the primary code in the low byte: 517 (SQLITE_BUSY_SNAPSHOT) &
  // 0xff is 5, SQLITE_BUSY.
  int primary = rc & 0xff;
  return primary == SQLITE_BUSY || primary == SQLITE_LOCKED || primary == SQLITE_NOMEM ||
         primary == SQLITE_READONLY;
}

std::string timestampSuffix() {
  std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

// Appends to the whole name instead of replacing the extension, because SQLite names its
// companions that way: prefs.sqlite has prefs.sqlite-wal.
std::filesystem::path withSuffix(const std::filesystem::path& file, const std::string& suffix) {
  return std::filesystem::path(file.string() + suffix);
}

// Prepares one statement; null on failure.
sqlite3_stmt* prepare(sqlite3* db, const char* sql) {
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) {
    sqlite3_finalize(stmt);
    return nullptr;
  }
  return stmt;
}

// Returns a copy, since the text belongs to the statement and is gone once that is finalized. A
// null column gives an empty string.
std::string firstText(sqlite3_stmt* stmt) {
  const unsigned char* text = sqlite3_column_text(stmt, 0);
  return text ? reinterpret_cast<const char*>(text) : "";
}

}  // namespace

PrefsDatabase::PrefsDatabase(std::filesystem::path file) : file_(std::move(file)) {
  Outcome outcome = tryOpen();
  if (outcome == Outcome::Damaged) {
    // The connection is closed before the file is renamed, and rows read before the damage showed
    // are dropped.
    close();
    loaded_.clear();
    if (moveAside()) {
      Log::error("Preference store " + file_.string() + " was damaged; moved aside to " +
                 movedAside_.string() + ", starting empty");
      outcome = tryOpen();
    }
  }
  // Also reached when the second attempt fails. close() leaves db_ null, which isOpen() reports
  // and which makes Prefs work in memory only.
  if (outcome != Outcome::Ok) {
    close();
    loaded_.clear();
    Log::error("Preference store " + file_.string() +
               " is not available; preferences will not be saved");
  }
}

PrefsDatabase::~PrefsDatabase() { close(); }

PrefsDatabase::Outcome PrefsDatabase::check(int rc, const char* what) {
  if (rc == SQLITE_OK || rc == SQLITE_ROW || rc == SQLITE_DONE) return Outcome::Ok;
  // Without a connection only the general text for the code is available.
  std::string detail = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
  Log::warning("Preference store " + file_.string() + ": " + what + " failed: " + detail);
  if (isTransient(rc)) return Outcome::Unavailable;
  // A missing file that cannot be created is a folder problem, not a damaged store.
  std::error_code ec;
  if (!std::filesystem::exists(file_, ec)) return Outcome::Unavailable;
  return Outcome::Damaged;
}

PrefsDatabase::Outcome PrefsDatabase::tryOpen() {
  int rc = sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    // A failed open usually still leaves a handle: check() takes the message from it, so it is
    // closed only afterwards.
    Outcome outcome = check(rc, "open");
    close();
    return outcome;
  }
  sqlite3_extended_result_codes(db_, 1);
  // Waits up to 2000 ms for another connection's lock before reporting busy.
  sqlite3_busy_timeout(db_, 2000);

  // Each pragma is a prepared statement; the first one touching the file also reveals a file
  // that is not a database at all.
  struct Step {
    const char* sql;
    const char* expected;  // first column of the first row, or null
  };
  // The integrity check comes first, ahead of the steps that may write to the file.
  const Step steps[] = {
      {"PRAGMA quick_check", "ok"},
      {kJournalPragma, kJournalMode},
      {"PRAGMA synchronous=FULL", nullptr},
      {kSchema, nullptr},
  };
  for (const Step& step : steps) {
    sqlite3_stmt* stmt = nullptr;
    rc = sqlite3_prepare_v2(db_, step.sql, -1, &stmt, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(stmt);
    if (Outcome outcome = check(rc, step.sql); outcome != Outcome::Ok) {
      sqlite3_finalize(stmt);
      return outcome;
    }
    // quick_check reports problems as rows of text with a successful result code, so the answer
    // itself must be compared.
    if (step.expected && (rc != SQLITE_ROW || firstText(stmt) != step.expected)) {
      std::string got = rc == SQLITE_ROW ? firstText(stmt) : std::string("no answer");
      sqlite3_finalize(stmt);
      Log::warning("Preference store " + file_.string() + ": " + step.sql + " answered " + got);
      return Outcome::Damaged;
    }
    sqlite3_finalize(stmt);
  }

  sqlite3_stmt* select = prepare(db_, "SELECT key, kind, value FROM prefs");
  if (!select) return check(sqlite3_errcode(db_), "reading");
  while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
    const char* keyText = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
    // The byte count is asked for after the text, so it measures the UTF-8 form, and it keeps any
    // zero bytes inside the key.
    std::string key(keyText ? keyText : "", static_cast<size_t>(sqlite3_column_bytes(select, 0)));
    // The kind numbers are the PrefValue alternative indexes, written by commit() from
    // value.index().
    switch (sqlite3_column_int(select, 1)) {
      case 0:
        loaded_[key] = PrefValue(std::in_place_index<0>, sqlite3_column_int(select, 2));
        break;
      case 1:
        // Floats are stored as doubles, which hold every finite float exactly, so the cast back
        // restores the saved value.
        loaded_[key] = PrefValue(std::in_place_index<1>,
                                 static_cast<float>(sqlite3_column_double(select, 2)));
        break;
      case 2: {
        const char* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 2));
        loaded_[key] = PrefValue(std::in_place_index<2>,
                                 std::string(text ? text : "",
                                             static_cast<size_t>(sqlite3_column_bytes(select, 2))));
        break;
      }
      default:
        Log::warning("Preference store: key \"" + key + "\" has an unknown kind; skipped");
        break;
    }
  }
  sqlite3_finalize(select);
  // rc still holds the result that ended the loop: done, or an error partway through the rows.
  if (Outcome outcome = check(rc, "reading"); outcome != Outcome::Ok) return outcome;

  // IMMEDIATE takes the write lock at the start, so a competing writer makes BEGIN fail before any
  // row is touched.
  begin_ = prepare(db_, "BEGIN IMMEDIATE");
  commit_ = prepare(db_, "COMMIT");
  rollback_ = prepare(db_, "ROLLBACK");
  upsert_ = prepare(db_, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)");
  erase_ = prepare(db_, "DELETE FROM prefs WHERE key = ?1");
  clear_ = prepare(db_, "DELETE FROM prefs");
  if (!begin_ || !commit_ || !rollback_ || !upsert_ || !erase_ || !clear_) {
    return check(sqlite3_errcode(db_), "preparing");
  }
  return Outcome::Ok;
}

void PrefsDatabase::close() {
  // Statements go first because sqlite3_close refuses to close a connection that still has some.
  // Nulled pointers let close() run again, as the destructor does after a failed open.
  for (sqlite3_stmt** stmt : {&begin_, &commit_, &rollback_, &upsert_, &erase_, &clear_}) {
    sqlite3_finalize(*stmt);
    *stmt = nullptr;
  }
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
}

bool PrefsDatabase::moveAside() {
  std::string suffix = ".damaged-" + timestampSuffix();
  std::filesystem::path target = withSuffix(file_, suffix);
  std::error_code ec;
  // If the name is taken, numbering starts at 2: suffix, then suffix-2, suffix-3.
  for (int n = 2; std::filesystem::exists(target, ec); ++n) {
    target = withSuffix(file_, suffix + "-" + std::to_string(n));
  }
  std::filesystem::rename(file_, target, ec);
  if (ec) {
    Log::error("Preference store " + file_.string() + " is damaged and cannot be moved aside: " +
               ec.message());
    return false;
  }
  // The log and index of the old file belong to it, never to the fresh store.
  for (const char* companion : {"-wal", "-journal"}) {
    std::filesystem::path from = withSuffix(file_, companion);
    if (std::filesystem::exists(from, ec)) std::filesystem::rename(from, withSuffix(target, companion), ec);
  }
  // The shared-memory file is only an index that SQLite rebuilds from the log, so it is deleted
  // rather than kept.
  std::filesystem::remove(withSuffix(file_, "-shm"), ec);
  // Set only once the rename has worked, because recoveredFromDamage() is derived from this path.
  movedAside_ = target;
  return true;
}

bool PrefsDatabase::run(sqlite3_stmt* stmt) {
  int rc = sqlite3_step(stmt);
  // The reset readies the statement for its next use, and clearing the bindings keeps one row's
  // values out of the next.
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
  return rc == SQLITE_DONE || rc == SQLITE_ROW;
}

bool PrefsDatabase::commit(const Changes& changes, bool clearFirst) {
  if (!db_) return false;
  if (!run(begin_)) {
    Log::error(std::string("Preference store: cannot start saving: ") + sqlite3_errmsg(db_));
    return false;
  }
  // The clear runs inside the transaction and before the changes, so keys written after
  // deleteAll() survive and a failure brings the old rows back.
  bool ok = !clearFirst || run(clear_);
  for (auto it = changes.begin(); ok && it != changes.end(); ++it) {
    const std::string& key = it->first;
    // Deleting a key that has no row also succeeds, so a value set and deleted between two saves
    // is no error.
    if (!it->second) {
      sqlite3_bind_text(erase_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
      ok = run(erase_);
      continue;
    }
    const PrefValue& value = *it->second;
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(upsert_, 2, static_cast<int>(value.index()));
    if (const int* i = std::get_if<int>(&value)) {
      sqlite3_bind_int(upsert_, 3, *i);
    } else if (const float* f = std::get_if<float>(&value)) {
      sqlite3_bind_double(upsert_, 3, static_cast<double>(*f));
    } else {
      const std::string& s = std::get<std::string>(value);
      sqlite3_bind_text(upsert_, 3, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
    }
    ok = run(upsert_);
  }
  if (ok) ok = run(commit_);
  if (!ok) {
    // The message is logged before the rollback, which would replace it.
    Log::error(std::string("Preference store: saving failed: ") + sqlite3_errmsg(db_));
    // Some errors make SQLite roll back by itself. Autocommit is off only while the transaction is
    // still open, and only then is ROLLBACK run.
    if (!sqlite3_get_autocommit(db_)) run(rollback_);
  }
  return ok;
}

}  // namespace engine
