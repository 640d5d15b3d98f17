/*
 * Reads the tutorials from a JSON file into a table looked up by level. The game function loads
 * one table per assets directory on first use, load reads the file, and parse checks each entry
 * before any of them is stored. One bad entry rejects the whole document, with an error that names
 * the file, the entry and the reason. Callers then see an empty table, so the levels open without
 * tutorials.
 */
#include "tutorial/TutorialTable.h"

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/net/WebClient.h"

namespace {
using Json = nlohmann::json;

constexpr std::size_t kTableLimit = 256 * 1024;

// An absent key succeeds and leaves out untouched; false means the value is there but is not an
// integer, such as 1.5 or "3".
bool readInt(const Json& o, const char* key, int& out) {
  auto it = o.find(key);
  if (it == o.end()) return true;
  if (!it->is_number_integer()) return false;
  out = it->get<int>();
  return true;
}

bool parseEntry(const Json& o, TutorialEntry& t, std::string& why) {
  // The comma operator stores the reason and returns false in one statement, a form used for the
  // checks below as well.
  if (!o.is_object()) return why = "an entry is not an object", false;
  if (!readInt(o, "level", t.level) || t.level < 1) return why = "\"level\" must be a level number", false;
  auto dialog = o.find("dialog");
  if (dialog == o.end() || !dialog->is_string() || dialog->get<std::string>().empty())
    return why = "\"dialog\" must name a dialog", false;
  t.dialog = dialog->get<std::string>();
  static const std::map<std::string, TutorialEntry::Pointer> kPointers = {{"Finger", TutorialEntry::Pointer::Finger},
                                                                          {"Mask", TutorialEntry::Pointer::Mask},
                                                                          {"hidden", TutorialEntry::Pointer::Hidden}};
  if (auto p = o.find("pointer"); p != o.end()) {
    auto k = p->is_string() ? kPointers.find(p->get<std::string>()) : kPointers.end();
    if (k == kPointers.end()) return why = "\"pointer\" must be \"Finger\", \"Mask\" or \"hidden\"", false;
    t.pointer = k->second;
  }
  // The place keys are read in the order cell, slot, at, and each overwrites t.place, so the last
  // one present wins: an entry with both "cell" and "slot" points at the slot.
  if (auto c = o.find("cell"); c != o.end()) {
    if (!c->is_array() || c->size() != 2 || !(*c)[0].is_number_integer() || !(*c)[1].is_number_integer())
      return why = "\"cell\" must be [row, column]", false;
    t.place = TutorialEntry::Place::Cell;
    t.row = (*c)[0].get<int>();
    t.col = (*c)[1].get<int>();
    // Columns run from 0 to 10; the row has no upper limit here.
    if (t.row < 0 || t.col < 0 || t.col > 10) return why = "\"cell\" lies off the board", false;
  }
  if (o.contains("slot")) {
    if (!readInt(o, "slot", t.slot) || t.slot < 0 || t.slot > 5) return why = "\"slot\" must be 0..5", false;
    t.place = TutorialEntry::Place::Slot;
  }
  if (auto s = o.find("at"); s != o.end()) {
    if (*s != "boxSecond") return why = "\"at\" can only be \"boxSecond\"", false;
    t.place = TutorialEntry::Place::SecondBall;
  }
  if (auto r = o.find("rowOffset"); r != o.end()) {
    if (!r->is_boolean()) return why = "\"rowOffset\" must be true or false", false;
    t.rowOffset = r->get<bool>();
  }
  if (auto b = o.find("boost"); b != o.end()) {
    t.boost = b->is_string() ? BoostFromName(b->get<std::string>()) : std::nullopt;
    if (!t.boost) return why = "\"boost\" must name a boost kind", false;
    auto f = o.find("flag");
    // rfind from position 0 can match only at the start, so this is a prefix test: "firstyindao_x"
    // passes and "my_firstyindao_x" fails.
    if (f == o.end() || !f->is_string() || f->get<std::string>().rfind("firstyindao_", 0) != 0)
      return why = "a free boost needs its \"firstyindao_\" flag", false;
    t.flag = f->get<std::string>();
  }
  if (auto h = o.find("holds"); h != o.end()) {
    if (!h->is_array()) return why = "\"holds\" must be a list of ball kinds", false;
    for (const Json& k : *h) {
      if (!k.is_string()) return why = "\"holds\" must be a list of ball kinds", false;
      t.holds.push_back(k.get<std::string>());
    }
  }
  // Checked last, when all the place keys have been read. A place without a pointer is accepted,
  // and a hidden pointer needs no place.
  if (t.pointer != TutorialEntry::Pointer::None && t.pointer != TutorialEntry::Pointer::Hidden &&
      t.place == TutorialEntry::Place::Nothing)
    return why = "a pointer needs a \"cell\", a \"slot\" or \"at\"", false;
  return true;
}
}  // namespace

std::string TutorialEntry::pointerName() const {
  switch (pointer) {
    case Pointer::Finger: return "Finger";
    case Pointer::Mask:
    // Hidden still names the mask, because PlaceTutorialPointer must find that child to switch it
    // off.
    case Pointer::Hidden: return "Mask";
    case Pointer::None: break;
  }
  return "";
}

bool TutorialTable::parse(const std::string& text, std::string& error) {
  // Emptied first, so a failed parse leaves no entries from an earlier one; the new list is moved
  // in only after every entry has passed.
  entries_.clear();
  // The false argument turns exceptions off: malformed JSON comes back as a discarded value,
  // tested next.
  Json doc = Json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object() || !doc.contains("tutorials") || !doc["tutorials"].is_array()) {
    error = "expected {\"tutorials\": [...]}";
    return false;
  }
  std::vector<TutorialEntry> read;
  for (const Json& o : doc["tutorials"]) {
    TutorialEntry t;
    std::string why;
    if (!parseEntry(o, t, why)) {
      // Counted from 1 for the reader: with two entries already read, a failure is reported as
      // tutorial 3.
      error = "tutorial " + std::to_string(read.size() + 1) + ": " + why;
      return false;
    }
    for (const TutorialEntry& other : read)
      if (other.level == t.level) {
        error = "level " + std::to_string(t.level) + " has two tutorials";
        return false;
      }
    read.push_back(std::move(t));
  }
  entries_ = std::move(read);
  return true;
}

bool TutorialTable::load(const std::string& assetsDir, std::string& error) {
  std::string file = (std::filesystem::path(assetsDir) / "tutorials.json").string();
  engine::WebResponse r = engine::WebClient::readFileNow(file, engine::BodyKind::Text, kTableLimit);
  if (!r.ok) {
    error = file + ": " + r.error;
    return false;
  }
  if (!parse(r.text, error)) {
    error = file + ": " + error;
    return false;
  }
  return true;
}

// The parser refuses a second entry for a level, so the first match is the only one.
const TutorialEntry* TutorialTable::find(int level) const {
  for (const TutorialEntry& t : entries_)
    if (t.level == level) return &t;
  return nullptr;
}

const TutorialTable& TutorialTable::game(const std::string& assetsDir) {
  static std::map<std::string, TutorialTable> byAssets;
  // The empty table is stored before loading, so a failed load is logged once and not tried again
  // for that directory. Map elements stay where they are when others are added, so references
  // returned earlier remain valid.
  auto [it, fresh] = byAssets.try_emplace(assetsDir);
  if (fresh) {
    std::string error;
    if (!it->second.load(assetsDir, error)) engine::Log::error("[Tutorial] no tutorials: " + error);
  }
  return it->second;
}
