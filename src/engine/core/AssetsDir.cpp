/*
 * Picks the assets folder by falling through a list of candidates, the first usable one winning.
 * Only the installed folder is checked on disk; the others are returned as they are.
 */
#include "engine/core/AssetsDir.h"

#include <cstdlib>
#include <system_error>

namespace engine {

std::filesystem::path AssetsDir::programDir() {
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path() : exe.parent_path();
}

std::string AssetsDir::find(const std::string& given, const std::string& buildFolder) {
  if (!given.empty()) return given;
  // A variable that is set but empty counts as unset.
  if (const char* env = std::getenv("PLINKORA_ASSETS"); env && *env) return env;
  std::filesystem::path dir = programDir();
  if (!dir.empty()) {
    std::error_code ec;
    // With the program in /opt/x/bin this gives /opt/x/share/plinkora.
    std::filesystem::path installed = (dir / kInstalled).lexically_normal();
    // An installed folder holds the scenes; a stray empty share/plinkora does not count.
    if (std::filesystem::is_directory(installed / "scenes", ec)) return installed.string();
  }
  return buildFolder;
}

}  // namespace engine
