/*
 * Keeps the deployment settings as one flat JSON object and answers typed questions about it. The
 * sources are layered by call order: loadFile first, then applyEnvironment, then applyOverride,
 * each replacing what the earlier ones stored under the same key. The readers never fail; they
 * return the caller's default when a key is absent.
 */
#include "level/Settings.h"

#include <cctype>
#include <charconv>
#include <cstdlib>

#include "engine/net/WebClient.h"

namespace {

// A settings file is small; anything larger is not one.
constexpr std::size_t kMaxSettingsBytes = 256 * 1024;

// The number must use up the whole text: "64" becomes the integer 64, while "64MB", "1.5", an
// empty text or a number too large for 64 bits stays a string.
nlohmann::json valueOf(std::string_view raw) {
  std::int64_t whole = 0;
  auto [end, ec] = std::from_chars(raw.data(), raw.data() + raw.size(), whole);
  if (!raw.empty() && ec == std::errc() && end == raw.data() + raw.size()) return whole;
  return std::string(raw);
}

}  // namespace

bool Settings::loadFile(const std::string& path, std::string& error) {
  engine::WebResponse read = engine::WebClient::readFileNow(path, engine::BodyKind::Text, kMaxSettingsBytes);
  if (!read.ok) {
    if (read.notFound) return true;
    error = read.error;
    return false;
  }
  // With exceptions switched off, malformed JSON comes back as a discarded value, which the next
  // test catches.
  nlohmann::json parsed = nlohmann::json::parse(read.text, nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object()) {
    error = path + ": not a JSON object";
    return false;
  }
  for (auto& [key, value] : parsed.items()) {
    if (value.is_object() || value.is_array() || value.is_null()) {
      error = path + ": \"" + key + "\" must be a string, a number or true/false";
      return false;
    }
    values_[key] = value;
  }
  return true;
}

void Settings::applyEnvironment(const EnvLookup& env) {
  // Only keys already stored are looked up, so this has to follow loadFile. A variable set to an
  // empty text counts as unset.
  for (auto& [key, value] : values_.items()) {
    std::string name = environmentName(key);
    const char* v = env ? env(name.c_str()) : std::getenv(name.c_str());
    if (v != nullptr && *v != '\0') value = valueOf(v);
  }
}

bool Settings::applyOverride(std::string_view assignment, std::string& error) {
  // The split is at the first "=", so "a=b=c" stores "b=c" under "a", and "a=" stores an empty
  // text.
  size_t eq = assignment.find('=');
  if (eq == std::string_view::npos || eq == 0) {
    error = "--set needs KEY=VALUE, not '" + std::string(assignment) + "'";
    return false;
  }
  values_[std::string(assignment.substr(0, eq))] = valueOf(assignment.substr(eq + 1));
  return true;
}

std::int64_t Settings::integer(std::string_view key, std::int64_t def) const {
  auto it = values_.find(std::string(key));
  // A fraction such as 5.0 or a number written as a JSON string also gives the default.
  if (it == values_.end() || !it->is_number_integer()) return def;
  return it->get<std::int64_t>();
}

std::string Settings::text(std::string_view key, std::string_view def) const {
  auto it = values_.find(std::string(key));
  if (it == values_.end()) return std::string(def);
  // Values that are not strings are returned in their JSON spelling, such as 5 or true.
  return it->is_string() ? it->get<std::string>() : it->dump();
}

std::int64_t Settings::downloadMaxBytes() const {
  std::int64_t v = integer(kDownloadMaxBytes, kDefaultDownloadMaxBytes);
  return v > 0 ? v : kDefaultDownloadMaxBytes;
}

std::string Settings::environmentName(std::string_view key) {
  std::string name = "PLINKORA_";
  for (size_t i = 0; i < key.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(key[i]);
    // Each capital after the first character gets its own underscore, so "adURL" becomes
    // PLINKORA_AD_U_R_L, while "ad_seed" becomes PLINKORA_AD_SEED.
    if (std::isupper(c) && i > 0) name += '_';
    name += std::isalnum(c) ? static_cast<char>(std::toupper(c)) : '_';
  }
  return name;
}

Settings& Settings::current() {
  static Settings settings;
  return settings;
}
