#pragma once
// The deployment settings of the game: assets/settings.json, a flat JSON object (one key per line),
// each value overridable from the environment (PLINKORA_ + the key in upper case with underscores,
// e.g. downloadMaxBytes -> PLINKORA_DOWNLOAD_MAX_BYTES) and then from the command line
// (--set KEY=VALUE). The app loads them once at start into Settings::current().
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

class Settings {
 public:
  // Reads an environment variable; null when unset.
  using EnvLookup = std::function<const char*(const char*)>;

  // Largest download the game takes, in bytes.
  static constexpr const char* kDownloadMaxBytes = "downloadMaxBytes";
  static constexpr std::int64_t kDefaultDownloadMaxBytes = std::int64_t(64) << 20;

  // Reads a settings file; a missing file is no error (every setting keeps its default). False with
  // the reason for a file that is not a flat JSON object of strings, numbers and booleans.
  bool loadFile(const std::string& path, std::string& error);
  // Applies the environment's value of every key the file named.
  void applyEnvironment(const EnvLookup& env = {});
  // Applies one "KEY=VALUE" (a number when it reads as one, else text); false with the reason.
  bool applyOverride(std::string_view assignment, std::string& error);

  // The whole number under key, or def when there is none (or it is not a whole number).
  std::int64_t integer(std::string_view key, std::int64_t def) const;
  // The text under key, or def.
  std::string text(std::string_view key, std::string_view def) const;
  // The download size limit: downloadMaxBytes when positive, else the default.
  std::int64_t downloadMaxBytes() const;

  // The environment variable that overrides a key.
  static std::string environmentName(std::string_view key);
  // The settings of this run (empty, so all defaults, until the app loads them).
  static Settings& current();

 private:
  nlohmann::json values_ = nlohmann::json::object();
};
