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
  static std::optional<std::string> LoadLevel(int level);
  // The built-in text of the level, or none when the resources have no such level.
  static std::optional<std::string> LoadLevelFromResource(int level);
  // The data directory's text of the level (empty when the file does not exist); blocks the caller.
  static std::string LoadLevelFromDataPath(int level);
  // Path of the built-in level file.
  static std::string ResourceLevelPath(int level);
  // Path of the level file in the data directory.
  static std::string DataPathLevelPath(int level);
};
