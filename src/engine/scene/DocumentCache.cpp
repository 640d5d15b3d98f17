/*
 * Parses the scene and template JSON files once at construction, so that find is a plain map
 * lookup without disk access.
 */
#include "engine/scene/DocumentCache.h"

#include <filesystem>

namespace engine {

DocumentCache::DocumentCache(const std::string& assetsDir) {
  namespace fs = std::filesystem;
  for (const char* folder : {"scenes", "templates"}) {
    fs::path dir = fs::path(assetsDir) / folder;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) continue;
    for (auto& entry : fs::recursive_directory_iterator(dir, ec)) {
      if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
      LoadReport report;
      std::optional<Json> document = readJsonFile(entry.path().string(), report);
      // A file that fails to parse is left out, so find returns null for it as for an unknown
      // path.
      if (!document || !report.ok()) continue;
      // scenes/levels/a.json gets exactly that key, with forward slashes on every platform.
      std::string relative = std::string(folder) + "/" + entry.path().lexically_relative(dir).generic_string();
      documents_.emplace(std::move(relative), std::move(*document));
    }
  }
}

const Json* DocumentCache::find(const std::string& relative) const {
  auto it = documents_.find(relative);
  return it == documents_.end() ? nullptr : &it->second;
}

}  // namespace engine
