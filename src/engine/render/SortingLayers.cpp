/*
 * Keeps layer names in a list where the position is the drawing index.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>

namespace engine {

SortingLayers::SortingLayers() : names_{"Default", "Ball", "UI layer", "New Layer 1"} {}

int SortingLayers::add(std::string name) {
  auto it = std::find(names_.begin(), names_.end(), name);
  // A known name keeps its place; it is not moved to the top.
  if (it != names_.end()) return int(it - names_.begin());
  names_.push_back(std::move(name));
  return int(names_.size()) - 1;
}

int SortingLayers::indexOf(std::string_view name) const {
  for (size_t i = 0; i < names_.size(); ++i)
    if (names_[i] == name) return int(i);
  // Looked up by name because set() may have moved or dropped "Default".
  for (size_t i = 0; i < names_.size(); ++i)
    if (names_[i] == "Default") return int(i);
  return 0;
}

bool SortingLayers::contains(std::string_view name) const {
  return std::find(names_.begin(), names_.end(), name) != names_.end();
}

}  // namespace engine
