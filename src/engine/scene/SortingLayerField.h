#pragma once
// A sorting layer name read from scene data, checked against the game's sorting layers.
#include <string>
#include <string_view>

namespace engine {

class FieldReader;

// The layer the field names, or the fallback; a name that is no sorting layer is an error.
std::string readSortingLayer(FieldReader& r, std::string_view field, const std::string& fallback);

}  // namespace engine
