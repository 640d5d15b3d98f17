#pragma once
// The remote configuration document: unscrambling the body, reading its fields (a field of the
// wrong type counts as absent) and storing them, and the endpoint and package rules that keep the
// update prompt from ever locking a player out.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Prefs;
}

struct ConfigFields {
  std::optional<std::string> n;        // the package the update prompt opens (right form only)
  int udtype = 0;                      // 0 no prompt, 3 forced, other values optional; absent reads 0
  std::optional<int> v;                // the version code the prompt names (a forced prompt needs it)
  std::optional<std::string> ad, ad_id_i, cb_id_a, cb_id_s;
};

// Adds offset to every byte, modulo 256.
std::string Unscramble(const std::vector<std::uint8_t>& body, int offset);
// Reads the unscrambled text; false with the reason when it is not a JSON object (nothing to store).
bool ReadConfig(const std::string& text, ConfigFields& out, std::string& error);
// Stores the fields as the game keeps them and saves once; returns the keys written ("n" and "v"
// are removed when the document no longer names them, so a prompt lapses with its document).
std::vector<std::string> StoreConfig(const ConfigFields& fields, engine::Prefs& prefs);

// A package name of the right form: two or more dot-separated parts, each a letter then letters,
// digits or '_', at most 255 characters.
bool IsPackageName(std::string_view name);
// An endpoint the pull may use: https, or plain http only on this machine (localhost, 127.0.0.1,
// [::1]); false with the reason otherwise.
bool IsAllowedEndpoint(std::string_view url, std::string& why);
// The schemes a pull from the endpoint may follow ("https", or "http" for a local endpoint).
std::string EndpointProtocols(std::string_view url);

enum class UpdatePrompt { None, Optional, Forced };
// What a level tap meets: no prompt without a well-formed package or with udtype 0; a forced
// prompt only while the installed version code is below the one named (an unnamed one is optional;
// an update already installed asks nothing).
UpdatePrompt PromptFor(int udtype, const std::string& n, std::optional<int> namedCode, int installedCode);
