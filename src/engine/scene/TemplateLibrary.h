#pragma once
// Templates (the game's "Prefabs/..." and other resources loaded by path): object trees in the
// scene format under <assets>/templates/, "Prefabs/TargetStar" being
// <assets>/templates/Prefabs/TargetStar.json, a document holding exactly one root object.
// Copies are built whole before any of their behaviours wakes; a template may contain copies of
// other templates, but not of itself.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/scene/DocumentCache.h"
#include "engine/scene/JsonDocument.h"
#include "engine/scene/LoadError.h"
#include "engine/scene/SceneTypes.h"

namespace engine {

class TemplateLibrary {
 public:
  TemplateLibrary(Engine& engine, const SceneTypes& types, std::string templatesDir);

  // A copy of the template under the parent (null: a root of the active scene) with its root at
  // the world position. Null when it cannot be built; every problem is logged.
  GameObject* instantiate(const std::string& path, GameObject* parent, Vec3 position);
  // A copy keeping the template root's own local position.
  GameObject* instantiate(const std::string& path, GameObject* parent = nullptr);
  // As above, with the problems added to the report instead of the log.
  GameObject* instantiate(const std::string& path, GameObject* parent, const Vec3* position, LoadReport& report);

  // True when the path names a template file (why says otherwise).
  bool exists(const std::string& path, std::string* why = nullptr) const;
  // The file a path stands for ("" for a path that may not name a file: absolute, "..", ...).
  std::string fileOf(const std::string& path) const;
  // The root object of a template, parsed once and kept; null with the reason in why. Problems
  // inside the file are added to the report the first time it is read.
  const Json* rootNode(const std::string& path, LoadReport& report, std::string* file, std::string* why);
  // Tests and tools: a template given as text instead of a file.
  void preload(const std::string& path, const std::string& text);
  // Forgets every parsed template (files changed on disk).
  void clear() { cache_.clear(); }
  // Takes template documents from the cache (kept by the caller, under the key folder/PATH.json)
  // instead of reading their files; null reads the files again.
  void useDocuments(const DocumentCache* documents, std::string folder) {
    documents_ = documents;
    documentsFolder_ = std::move(folder);
  }

 private:
  struct Entry {
    std::string file;
    std::optional<Json> document;  // empty when the file is broken
    const Json* root = nullptr;
  };
  Entry& load(const std::string& path, std::optional<std::string> text, LoadReport& report);

  Engine& engine_;
  const SceneTypes& types_;
  std::string dir_;
  std::map<std::string, std::unique_ptr<Entry>> cache_;
  const DocumentCache* documents_ = nullptr;
  std::string documentsFolder_;
};

}  // namespace engine
