/*
 * Keeps preferences in a map in memory and, beside it, the net change per key since the last save.
 * Getters read only values_; setters go through put(), which also records the change in pending_
 * when a database is open. save() hands pending_ and clearPending_ to the database as one
 * transaction and forgets them only on success.
 */
#include "engine/prefs/Prefs.h"

#include "engine/core/Log.h"
#include "engine/prefs/PrefsDatabase.h"

#ifdef __EMSCRIPTEN__
#include "engine/web/PersistentFiles.h"
#endif

namespace engine {

namespace {

// The slot is built on first use; its destruction at normal program exit runs ~Prefs, which saves
// what is pending.
std::unique_ptr<Prefs>& globalSlot() {
  static std::unique_ptr<Prefs> slot;
  return slot;
}

}  // namespace

Prefs::Prefs() = default;

Prefs::Prefs(const std::filesystem::path& file) : db_(std::make_unique<PrefsDatabase>(file)) {
  // Filled directly rather than through put(), so loading counts neither as a change nor as
  // unsaved work.
  for (const auto& [key, value] : db_->loadedValues()) values_.emplace(key, value);
}

Prefs::~Prefs() {
  if (isPersistent() && hasUnsavedChanges()) save();
}

const PrefValue* Prefs::find(std::string_view key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

void Prefs::put(std::string_view key, PrefValue value) {
  // The counter moves even when the same value is written again.
  ++changes_;
  auto it = values_.find(key);
  if (it == values_.end()) {
    values_.emplace(std::string(key), value);
  } else {
    it->second = value;
  }
  // A memory-only store records nothing as pending, so hasUnsavedChanges() stays false for it.
  if (!isPersistent()) return;
  auto pending = pending_.find(key);
  if (pending == pending_.end()) {
    pending_.emplace(std::string(key), std::move(value));
  } else {
    // Only the last value per key is kept: setting 1 and then 2 saves a single row holding 2.
    pending->second = std::move(value);
  }
}

int Prefs::getInt(std::string_view key, int def) const {
  const PrefValue* value = find(key);
  // Kinds are not converted: a stored float 3.0 read here gives def.
  const int* i = value ? std::get_if<int>(value) : nullptr;
  return i ? *i : def;
}

float Prefs::getFloat(std::string_view key, float def) const {
  const PrefValue* value = find(key);
  const float* f = value ? std::get_if<float>(value) : nullptr;
  return f ? *f : def;
}

std::string Prefs::getString(std::string_view key, std::string_view def) const {
  const PrefValue* value = find(key);
  const std::string* s = value ? std::get_if<std::string>(value) : nullptr;
  return s ? *s : std::string(def);
}

// The index picks the variant alternative and is also the kind number that commit() stores, so it
// must keep matching the order in PrefValue.
void Prefs::setInt(std::string_view key, int value) { put(key, PrefValue(std::in_place_index<0>, value)); }

void Prefs::setFloat(std::string_view key, float value) {
  put(key, PrefValue(std::in_place_index<1>, value));
}

void Prefs::setString(std::string_view key, std::string_view value) {
  put(key, PrefValue(std::in_place_index<2>, std::string(value)));
}

bool Prefs::hasKey(std::string_view key) const { return find(key) != nullptr; }

void Prefs::deleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  ++changes_;
  if (!isPersistent()) return;
  auto pending = pending_.find(key);
  if (clearPending_) {
    // Everything stored before the clear goes anyway; only the newer write needs undoing.
    if (pending != pending_.end()) pending_.erase(pending);
  } else if (pending == pending_.end()) {
    // An empty optional marks the key for deletion in the file; merely dropping the entry would
    // let the old row return at the next open.
    pending_.emplace(std::string(key), std::nullopt);
  } else {
    pending->second = std::nullopt;
  }
}

void Prefs::deleteAll() {
  ++changes_;
  values_.clear();
  // Earlier changes are void after a clear; later writes collect here again and are applied after
  // the rows are deleted.
  pending_.clear();
  clearPending_ = isPersistent();
}

bool Prefs::save() {
  if (!isPersistent()) return false;
  if (!hasUnsavedChanges()) return true;
  // On failure both records stay, so the next save() tries the same changes again.
  if (!db_->commit(pending_, clearPending_)) return false;
  pending_.clear();
  clearPending_ = false;
#ifdef __EMSCRIPTEN__
  // In a browser the file lives in memory until the page copies the data folder to its storage.
  web::syncPersistentFiles();
#endif
  return true;
}

bool Prefs::isPersistent() const { return db_ && db_->isOpen(); }

bool Prefs::recoveredFromDamage() const { return db_ && db_->recoveredFromDamage(); }

std::filesystem::path Prefs::movedAsidePath() const {
  return db_ ? db_->movedAsidePath() : std::filesystem::path();
}

Prefs& Prefs::global() {
  std::unique_ptr<Prefs>& slot = globalSlot();
  if (!slot) slot = std::make_unique<Prefs>();
  return *slot;
}

Prefs& Prefs::openGlobal(const std::filesystem::path& file) {
  std::unique_ptr<Prefs>& slot = globalSlot();
  // The old store must save and close before the new one opens; otherwise reopening the same file
  // would load values from before that save.
  slot.reset();
  slot = std::make_unique<Prefs>(file);
  if (!slot->isPersistent()) Log::error("Preferences are kept in memory only this run");
  return *slot;
}

void Prefs::closeGlobal() { globalSlot().reset(); }

}  // namespace engine
