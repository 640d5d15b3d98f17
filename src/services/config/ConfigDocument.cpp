/*
 * Turns a downloaded body into stored preferences and decides which prompt they call for. The
 * bytes pass through Unscramble to ReadConfig, which checks each field by itself, and StoreConfig
 * writes the result. PromptFor works on values read back from the store, so it checks the package
 * name again. The endpoint rules are applied before the request is made.
 */
#include "services/config/ConfigDocument.h"

#include <cctype>
#include <nlohmann/json.hpp>

#include "engine/prefs/Prefs.h"

namespace {
using Json = nlohmann::json;

std::optional<std::string> text(const Json& doc, const char* key) {
  auto it = doc.find(key);
  if (it == doc.end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

std::optional<int> whole(const Json& doc, const char* key) {
  auto it = doc.find(key);
  // The library treats 3.0 as a float, so it counts as absent.
  if (it == doc.end() || !it->is_number_integer()) return std::nullopt;
  auto n = it->get<long long>();
  if (n < INT32_MIN || n > INT32_MAX) return std::nullopt;
  return static_cast<int>(n);
}

std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}
}  // namespace

std::string Unscramble(const std::vector<std::uint8_t>& body, int offset) {
  std::string out(body.size(), '\0');
  // The mask also wraps negative sums: byte 1 with offset -2 becomes 255.
  for (size_t i = 0; i < body.size(); ++i) out[i] = static_cast<char>((body[i] + offset) & 0xff);
  return out;
}

bool ReadConfig(const std::string& body, ConfigFields& out, std::string& error) {
  // Passing false turns exceptions off; a syntax error comes back as a discarded value.
  Json doc = Json::parse(body, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    error = "not a JSON object";
    return false;
  }
  // Clears leftovers from the caller, so an absent field cannot keep an old value. After a failed
  // parse, out is left untouched.
  out = {};
  if (auto n = text(doc, "n"); n && IsPackageName(*n)) out.n = n;
  if (auto u = whole(doc, "udtype")) out.udtype = *u;
  if (auto v = whole(doc, "v"); v && *v > 0) out.v = v;
  if (auto ad = text(doc, "ad"); ad && (*ad == "admob" || *ad == "chartboost")) out.ad = ad;
  out.ad_id_i = text(doc, "ad_id_i");
  out.cb_id_a = text(doc, "cb_id_a");
  out.cb_id_s = text(doc, "cb_id_s");
  return true;
}

std::vector<std::string> StoreConfig(const ConfigFields& f, engine::Prefs& prefs) {
  std::vector<std::string> kept;
  auto keepText = [&](const char* key, const std::optional<std::string>& value) {
    if (!value) return;
    prefs.setString(key, *value);
    kept.push_back(key);
  };
  if (f.n) keepText("n", f.n);
  else prefs.deleteKey("n");
  // A document without udtype reads 0 and so overwrites an earlier prompt type; a negative value
  // leaves the stored one alone.
  if (f.udtype >= 0) {
    prefs.setInt("udtype", f.udtype);
    kept.push_back("udtype");
  }
  if (f.v) {
    prefs.setInt("udversion", *f.v);
    kept.push_back("udversion");
  } else {
    prefs.deleteKey("udversion");
  }
  // Unlike "n" and "udversion", these keep their stored value when the document lacks them.
  keepText("ad", f.ad);
  keepText("ad_id_i", f.ad_id_i);
  keepText("cb_id_a", f.cb_id_a);
  keepText("cb_id_s", f.cb_id_s);
  prefs.save();
  return kept;
}

bool IsPackageName(std::string_view name) {
  if (name.empty() || name.size() > 255) return false;
  int parts = 0;
  size_t start = 0;
  // Allowing start to equal the size lets a trailing dot show up as an empty last part, so "a.b."
  // is refused.
  while (start <= name.size()) {
    size_t dot = name.find('.', start);
    std::string_view part = name.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
    if (part.empty() || !std::isalpha(static_cast<unsigned char>(part[0]))) return false;
    for (char c : part)
      if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    ++parts;
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  return parts >= 2;
}

bool IsAllowedEndpoint(std::string_view url, std::string& why) {
  std::string u = lower(url);
  for (unsigned char c : u)
    if (c <= ' ' || c == 0x7f) return why = "the address holds spaces or control characters", false;
  if (u.rfind("https://", 0) == 0) {
    if (u.size() == 8) return why = "the address names no host", false;
    return true;
  }
  if (u.rfind("http://", 0) != 0) return why = "the address is neither https:// nor http://", false;
  std::string rest = u.substr(7);
  std::string host = rest.substr(0, rest.find_first_of("/?#"));
  // Text before the last @ is user information, so "localhost@other" is judged as "other".
  if (size_t at = host.rfind('@'); at != std::string::npos) host = host.substr(at + 1);
  if (host.rfind("[::1]", 0) == 0) return true;
  // Drops the port, so "localhost:8080" compares as "localhost".
  host = host.substr(0, host.find(':'));
  if (host == "localhost" || host == "127.0.0.1") return true;
  why = "plain http is only for an endpoint on this machine; use https";
  return false;
}

std::string EndpointProtocols(std::string_view url) { return lower(url).rfind("https://", 0) == 0 ? "https" : "http"; }

UpdatePrompt PromptFor(int udtype, const std::string& n, std::optional<int> namedCode, int installedCode) {
  if (udtype == 0 || !IsPackageName(n)) return UpdatePrompt::None;
  // With no named code this test is passed over, and type 3 then falls through to Optional.
  if (namedCode && installedCode >= *namedCode) return UpdatePrompt::None;
  if (udtype == 3 && namedCode) return UpdatePrompt::Forced;
  return UpdatePrompt::Optional;
}
