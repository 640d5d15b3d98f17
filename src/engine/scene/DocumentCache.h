#pragma once
// The scene and template files of an assets folder, parsed once and kept for many engines: a tool
// that plays a level again and again (the simulator) reads the files once and hands the parsed
// documents to every play's scene loader. The owner keeps the cache alive as long as any engine
// that uses it; nothing here is shared behind the owner's back.
#include <map>
#include <string>

#include "engine/scene/JsonDocument.h"

namespace engine {

class DocumentCache {
 public:
  // Parses every scene and template file under the assets folder (scenes/, templates/); a file that
  // cannot be read or parsed is left out, so a loader reads it itself and reports its errors.
  explicit DocumentCache(const std::string& assetsDir);

  // The document of a file by its path under the assets folder ("scenes/game.json"), or null.
  const Json* find(const std::string& relative) const;
  // How many documents are kept.
  size_t size() const { return documents_.size(); }

 private:
  std::map<std::string, Json, std::less<>> documents_;
};

}  // namespace engine
