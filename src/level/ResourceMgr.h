#pragma once
// Where level texts come from: the game's data directory (levels/N.txt, extracted and updated by the
// loading screen) and the built-in resources (levels/N.txt in the asset folder) as the fallback.
#include <optional>
#include <string>

class ResourceMgr {
 public:
  // A packed level bundle handle; the game never fills it.
  static void* bundle;

  // The level text: only the built-in one when QApp::loadLevelFromResource is set, else the data
  // directory's, else the built-in one; none (with a log line) when neither has a non-empty text.
  // A file that exists but is no level file (not a regular file, too large) gives none at once,
  // with the reason in *error; a missing level leaves *error empty.
  static std::optional<std::string> LoadLevel(int level, std::string* error = nullptr);
  // The built-in text of the level, or none when the resources have no such level (or the file is
  // refused: the reason goes to *error).
  static std::optional<std::string> LoadLevelFromResource(int level, std::string* error = nullptr);
  // The data directory's text of the level (empty when the file does not exist or is empty; when it
  // is refused, the reason goes to *error); blocks the caller.
  static std::string LoadLevelFromDataPath(int level, std::string* error = nullptr);
  // Path of the built-in level file.
  static std::string ResourceLevelPath(int level);
  // Path of the level file in the data directory.
  static std::string DataPathLevelPath(int level);
};
