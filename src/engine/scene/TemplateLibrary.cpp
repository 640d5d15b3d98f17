/*
 * Turns template paths into parsed documents, and those into live copies. A path is checked and
 * mapped to a file, its document is parsed or borrowed and the result kept in cache_, and a
 * SceneReader that is handed this library builds the objects. Broken results are cached too, so a
 * bad template reports its problems on the first load and afterwards just yields a null root.
 * Copies are built inside an engine batch, and one that adds errors is destroyed before the batch
 * ends.
 */
#include "engine/scene/TemplateLibrary.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/scene/SceneReader.h"

namespace engine {

namespace {

// Template paths are relative, "/"-separated names: no empty, "." or ".." parts, no backslashes.
bool safePath(const std::string& path) {
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos ||
      path.find('\0') != std::string::npos || path.find(':') != std::string::npos)
    return false;
  size_t start = 0;
  // The end position is visited too, which catches a trailing slash: for "a/" the first part is
  // "a", then start is 2, equal to the size, and the part there is empty. "a//b" fails the same
  // way at its second part.
  while (start <= path.size()) {
    size_t slash = path.find('/', start);
    std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    if (part.empty() || part == "." || part == "..") return false;
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return true;
}

}  // namespace

TemplateLibrary::TemplateLibrary(Engine& engine, const SceneTypes& types, std::string templatesDir)
    : engine_(engine), types_(types), dir_(std::move(templatesDir)) {}

std::string TemplateLibrary::fileOf(const std::string& path) const {
  return safePath(path) ? dir_ + "/" + path + ".json" : "";
}

bool TemplateLibrary::exists(const std::string& path, std::string* why) const {
  std::string file = fileOf(path);
  bool ok = false;
  if (file.empty()) {
    if (why) *why = "'" + path + "' is not a template path";
  } else if (cache_.count(path) || std::filesystem::is_regular_file(file)) {
    // A cached path passes without a look at the disk, so preloaded text needs no file.
    ok = true;
  } else if (why) {
    *why = "no template '" + path + "' (" + file + ")";
  }
  return ok;
}

void TemplateLibrary::preload(const std::string& path, const std::string& text) {
  LoadReport report;
  // A root pointer handed out earlier for this path dies here if it pointed into the old entry's
  // own document.
  cache_.erase(path);
  load(path, text, report);
  if (!report.ok()) Log::error(report.toString());
}

TemplateLibrary::Entry& TemplateLibrary::load(const std::string& path, std::optional<std::string> text,
                                              LoadReport& report) {
  auto entry = std::make_unique<Entry>();
  entry->file = fileOf(path);
  // A document the caller's cache keeps is used where it lies; any other is read and kept here.
  const Json* document = !text && documents_ ? documents_->find(documentsFolder_ + "/" + path + ".json") : nullptr;
  if (!document) {
    if (!text) {
      std::ifstream in(entry->file, std::ios::binary);
      std::ostringstream s;
      s << in.rdbuf();
      text = s.str();
    }
    entry->document = parseJson(*text, entry->file, report);
    if (entry->document) document = &*entry->document;
  }
  if (document) {
    if (const Json* objects = documentObjects(*document, entry->file, report)) {
      if (objects->size() == 1) entry->root = &(*objects)[0];
      else report.add({entry->file, 0, 0, "", "objects", "a template holds exactly one root object"});
    }
  }
  // The entry is stored even without a root, so a bad file is not read again until clear or
  // preload. It lives on the heap, so this reference and the root pointer into its document stay
  // good while the map grows.
  Entry& raw = *entry;
  cache_[path] = std::move(entry);
  return raw;
}

const Json* TemplateLibrary::rootNode(const std::string& path, LoadReport& report, std::string* file,
                                      std::string* why) {
  if (!exists(path, why)) return nullptr;
  auto it = cache_.find(path);
  Entry& entry = it != cache_.end() ? *it->second : load(path, std::nullopt, report);
  if (file) *file = entry.file;
  if (!entry.root && why) *why = "template '" + path + "' is broken (" + entry.file + ")";
  return entry.root;
}

GameObject* TemplateLibrary::instantiate(const std::string& path, GameObject* parent, const Vec3* position,
                                         LoadReport& report) {
  // The report may arrive with errors from earlier work, so only growth counts as failure: 2
  // before and 3 after discards the copy, 2 and 2 keeps it.
  size_t errorsBefore = report.errors().size();
  engine_.beginBatch();
  SceneReader reader(engine_, types_, this, report);
  GameObject* root = reader.buildTemplate(path, parent);
  if (root) reader.resolve();
  if (root && report.errors().size() != errorsBefore) {
    engine_.destroyImmediate(root);
    root = nullptr;
  }
  // Done inside the batch, so the copy already stands in its place when the batch ends.
  if (root && position) root->setPosition(*position);
  engine_.endBatch();
  return root;
}

GameObject* TemplateLibrary::instantiate(const std::string& path, GameObject* parent, Vec3 position) {
  LoadReport report;
  GameObject* root = instantiate(path, parent, &position, report);
  if (!report.ok()) Log::error("cannot copy template '" + path + "':\n" + report.toString());
  return root;
}

GameObject* TemplateLibrary::instantiate(const std::string& path, GameObject* parent) {
  LoadReport report;
  GameObject* root = instantiate(path, parent, nullptr, report);
  if (!report.ok()) Log::error("cannot copy template '" + path + "':\n" + report.toString());
  return root;
}

}  // namespace engine
