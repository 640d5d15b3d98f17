#pragma once
// Reading a scene or template file into JSON, with malformed text reported at its line and column.
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/LoadError.h"

namespace engine {

using Json = nlohmann::json;

// Parses text; on malformed JSON adds one error (file, line, column, reason) and returns nothing.
std::optional<Json> parseJson(std::string_view text, const std::string& file, LoadReport& report);

// Reads and parses a file; a missing or unreadable file is an error naming it.
std::optional<Json> readJsonFile(const std::string& path, LoadReport& report);

// The JSON type of a value in words ("a number", "a string", ...), for messages.
std::string describeJson(const Json& value);

}  // namespace engine
