#pragma once
// Scenes from data: installs the scene builder that fills scene NAME from
// <assets>/scenes/NAME.json, and owns what the files may name (SceneTypes) and the templates.
//
//   engine::SceneLoader& loader = engine::SceneLoader::install(engine, assetsDir);
//   registerGameTypes(loader.types().behaviours, loader.types().handlers);  // engine/scene/GameTypes.h
//   engine.scenes().loadNow("menu", engine::LoadMode::Single);
//   loader.templates().instantiate("Prefabs/TargetStar", nullptr, cellPosition);
//
// A scene with any load error is not loaded: the scene manager reports the errors (all of them,
// naming file, object and field) and keeps the scenes it had.
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/DocumentCache.h"
#include "engine/scene/LoadError.h"
#include "engine/scene/SceneTypes.h"
#include "engine/scene/TemplateLibrary.h"

namespace engine {

class SceneLoader : public System {
 public:
  SceneLoader(Engine& engine, std::string assetsDir);

  // The engine's loader, added on first use (with the engine's own components registered and the
  // sprite list <assets>/sprites/sprites.txt read when present); scenes then load from data.
  static SceneLoader& install(Engine& engine, const std::string& assetsDir);
  // The loader of an engine, or null.
  static SceneLoader* of(Engine& engine) { return engine.system<SceneLoader>(); }
  // Every scene and template file under an assets folder (scenes/, templates/), sorted.
  static std::vector<std::string> dataFiles(const std::string& assetsDir);

  SceneTypes& types() { return types_; }
  TemplateLibrary& templates() { return templates_; }
  const std::string& assetsDir() const { return assetsDir_; }
  // Takes scene and template documents from the cache instead of reading their files (the caller
  // keeps it alive as long as this engine; null reads the files again).
  void useDocuments(const DocumentCache* documents);
  // The file of a scene name ("" for a name that is not a plain file name).
  std::string sceneFile(const std::string& name) const;

  // Builds a scene file's objects into the active scene, both passes; false when anything was
  // wrong (everything built stays: the scene manager drops a failed scene).
  bool buildSceneFile(const std::string& file, LoadReport& report);
  // Loads a scene or template file the way the game would, without waking anything, and removes
  // what it built; every problem goes to the report. Templates are told by their folder.
  bool checkFile(const std::string& file, LoadReport& report);

 private:
  Engine& engine_;
  std::string assetsDir_;
  SceneTypes types_;
  TemplateLibrary templates_;
  const DocumentCache* documents_ = nullptr;
};

}  // namespace engine
