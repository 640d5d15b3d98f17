/*
 * Keeps all settings as text in one static list that is searched from the front. Load empties the
 * list, then applies the file, the environment and the given pairs in that order, so values set
 * before Load are lost.
 */
#include "ui/GameSettings.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <charconv>
#include <cstdlib>
#include <fstream>

#include "engine/core/Log.h"

void GameSettings::Set(std::string key, std::string value) {
  for (auto& [k, v] : values_)
    if (k == key) {
      v = std::move(value);
      return;
    }
  values_.emplace_back(std::move(key), std::move(value));
}

std::string GameSettings::Get(std::string_view key, std::string_view def) {
  for (auto& [k, v] : values_)
    if (k == key) return v;
  return std::string(def);
}

long GameSettings::GetLong(std::string_view key, long def) {
  // A missing key arrives as an empty string. The whole text must be consumed, so "12" parses,
  // while "12ab", " 12" or an overflowing number gives def.
  std::string v = Get(key);
  long out = 0;
  auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), out);
  return !v.empty() && ec == std::errc() && p == v.data() + v.size() ? out : def;
}

void GameSettings::Load(const std::string& assetsDir, const std::vector<std::pair<std::string, std::string>>& given) {
  values_.clear();
  std::string file = assetsDir + "/settings.json";
  std::ifstream in(file);
  if (!in) {
    engine::Log::warning("[Settings] " + file + " is missing; using built-in defaults");
  } else {
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (!j.is_object()) {
      engine::Log::error("[Settings] " + file + " is not a JSON object; using built-in defaults");
    } else {
      // Values that are not strings are stored as their JSON text, so the number 5 becomes "5".
      for (auto it = j.begin(); it != j.end(); ++it)
        Set(it.key(), it->is_string() ? it->get<std::string>() : it->dump());
    }
  }
  // The keys are copied first because Set may append to values_ during the loop below.
  std::vector<std::string> keys;
  for (auto& [k, v] : values_) keys.push_back(k);
  for (auto& [k, v] : given) keys.push_back(k);
  for (const std::string& k : keys) {
    std::string env = "PLINKORA_";
    for (char c : k) env += std::isalnum(static_cast<unsigned char>(c)) ? char(std::toupper(c)) : '_';
    if (const char* value = std::getenv(env.c_str())) Set(k, value);
  }
  for (auto& [k, v] : given) Set(k, v);
}
