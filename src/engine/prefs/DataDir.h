#pragma once
// The data folder: where the game keeps its preference store, log file, downloaded levels and
// event logs. On Linux it follows the XDG base directories; the app's --data-dir overrides it.
#include <filesystem>
#include <functional>
#include <string>

namespace engine {

class DataDir {
 public:
  // Reads an environment variable; null when unset.
  using EnvLookup = std::function<const char*(const char*)>;

  // The folder to use: overrideDir when not empty, else $XDG_DATA_HOME/plinkora (absolute values
  // only), else $HOME/.local/share/plinkora, else the account's home from the password database,
  // else ./plinkora-data. Nothing is created.
  static std::filesystem::path resolve(const std::string& overrideDir, const EnvLookup& env = {});
  // Creates the folder and its parents when missing; true when it is a directory afterwards
  // (an error is logged otherwise).
  static bool ensure(const std::filesystem::path& dir);
  // resolve() then ensure(); the path is returned even when it could not be created.
  static std::filesystem::path prepare(const std::string& overrideDir, const EnvLookup& env = {});

  // Name of the game's folder under the data home.
  static constexpr const char* kFolderName = "plinkora";
};

}  // namespace engine
