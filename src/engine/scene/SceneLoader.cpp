/*
 * Connects scene names to JSON files and runs SceneReader over them. install adds one loader per
 * engine and gives the scene manager a builder, which maps the name with sceneFile and fills the
 * scene with buildSceneFile. checkFile runs the same two passes inside a batch and then destroys
 * the result. Success means that the call added no error to the report.
 */
#include "engine/scene/SceneLoader.h"

#include <algorithm>
#include <filesystem>

#include "engine/scene/EngineComponents.h"
#include "engine/scene/SceneReader.h"

namespace engine {

namespace fs = std::filesystem;

// templates_ is built from types_ and assetsDir_, so both must stay declared before it; the
// parameter assetsDir has been moved from by then.
SceneLoader::SceneLoader(Engine& engine, std::string assetsDir)
    : engine_(engine), assetsDir_(std::move(assetsDir)), templates_(engine, types_, assetsDir_ + "/templates") {}

SceneLoader& SceneLoader::install(Engine& engine, const std::string& assetsDir) {
  if (SceneLoader* existing = of(engine)) return *existing;
  SceneLoader* loader = engine.addSystem<SceneLoader>(engine, assetsDir);
  registerEngineComponents(loader->types_.components);
  loader->types_.sprites.load(assetsDir + "/sprites/sprites.txt");
  // The builder keeps a bare pointer to the loader, so the loader has to live as long as the
  // builder can be called.
  engine.scenes().setBuilder([loader](Engine&, Scene& scene, std::string& error) {
    std::string file = loader->sceneFile(scene.name());
    if (file.empty()) {
      error = "'" + scene.name() + "' is not a scene name";
      return false;
    }
    LoadReport report;
    if (loader->buildSceneFile(file, report)) return true;
    error = report.toString();
    return false;
  });
  return *loader;
}

// The name becomes part of a path, so separators, colons, "." and ".." are refused to keep the
// file directly in scenes/. "menu" gives <assets>/scenes/menu.json.
std::string SceneLoader::sceneFile(const std::string& name) const {
  if (name.empty() || name == "." || name == ".." || name.find_first_of("/\\:") != std::string::npos ||
      name.find('\0') != std::string::npos)
    return "";
  return assetsDir_ + "/scenes/" + name + ".json";
}

void SceneLoader::useDocuments(const DocumentCache* documents) {
  documents_ = documents;
  templates_.clear();
  templates_.useDocuments(documents, "templates");
}

bool SceneLoader::buildSceneFile(const std::string& file, LoadReport& report) {
  // The report may already hold errors from earlier files, so only growth counts as failure.
  size_t before = report.errors().size();
  std::string folder = assetsDir_ + "/";
  // Cache keys are relative to the assets folder: "<assets>/scenes/menu.json" is looked up as
  // "scenes/menu.json". A miss falls back to the file.
  const Json* kept = documents_ && file.starts_with(folder) ? documents_->find(file.substr(folder.size())) : nullptr;
  // Declared outside the branch because the reader keeps pointers into the document until resolve
  // is done.
  std::optional<Json> document;
  if (!kept) {
    document = readJsonFile(file, report);
    if (!document) return false;
    kept = &*document;
  }
  SceneReader reader(engine_, types_, &templates_, report);
  reader.buildScene(*kept, file);
  reader.resolve();
  return report.errors().size() == before;
}

bool SceneLoader::checkFile(const std::string& file, LoadReport& report) {
  size_t before = report.errors().size();
  std::error_code ec;
  fs::path templatesDir = fs::weakly_canonical(fs::path(assetsDir_) / "templates", ec);
  fs::path full = fs::weakly_canonical(fs::path(file), ec);
  fs::path below = full.lexically_relative(templatesDir);
  // A file below templates/ gives a path such as "Prefabs/Star.json"; a scene gives
  // "../scenes/menu.json", whose first part is "..".
  bool isTemplate = !below.empty() && *below.begin() != ".." && full.extension() == ".json";

  // Everything is built inside one batch and removed before it closes: no behaviour wakes.
  engine_.beginBatch();
  if (isTemplate) {
    // Template paths carry no extension: "Prefabs/Star.json" becomes "Prefabs/Star".
    std::string path = below.replace_extension().generic_string();
    SceneReader reader(engine_, types_, &templates_, report);
    if (reader.buildTemplate(path, nullptr)) reader.resolve();
    for (GameObject* root : reader.roots()) engine_.destroyImmediate(root);
  } else if (std::optional<Json> document = readJsonFile(file, report)) {
    SceneReader reader(engine_, types_, &templates_, report);
    reader.buildScene(*document, file);
    reader.resolve();
    for (GameObject* root : reader.roots()) engine_.destroyImmediate(root);
  }
  engine_.endBatch();
  return report.errors().size() == before;
}

std::vector<std::string> SceneLoader::dataFiles(const std::string& assets) {
  namespace fs = std::filesystem;
  std::vector<std::string> files;
  for (const char* folder : {"scenes", "templates"}) {
    fs::path dir = fs::path(assets) / folder;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) continue;
    for (auto& entry : fs::recursive_directory_iterator(dir, ec))
      if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path().string());
  }
  // Directory iteration has no fixed order, so sorting keeps the result the same between runs.
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace engine
