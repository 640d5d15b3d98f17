#pragma once
// One stored preference: an int, a float or a string.
#include <string>
#include <variant>

namespace engine {

// The value kinds of the preference store, in the order of their stored kind numbers.
using PrefValue = std::variant<int, float, std::string>;

}  // namespace engine
