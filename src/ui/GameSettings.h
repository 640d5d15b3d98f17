#pragma once
// Deployment settings: the flat JSON object assets/settings.json (level server, support addresses,
// package id and version), each value overridable by the environment (PLINKORA_ + the key in upper
// case, e.g. PLINKORA_LEVEL_SERVER) and by the command line (--set KEY=VALUE, --level-server URL).
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class GameSettings {
 public:
  // Reads <assets>/settings.json (a missing or broken file is logged; values keep their defaults),
  // then applies the environment and the given command-line values, last one winning.
  static void Load(const std::string& assetsDir, const std::vector<std::pair<std::string, std::string>>& given = {});
  // The value under key, or def.
  static std::string Get(std::string_view key, std::string_view def = {});
  // A whole number under key, or def when missing or not a number.
  static long GetLong(std::string_view key, long def);
  // Sets a value (tests, command line).
  static void Set(std::string key, std::string value);

 private:
  static inline std::vector<std::pair<std::string, std::string>> values_;
};
