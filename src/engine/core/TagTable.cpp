/*
 * Gives each new tag text its index in the text list as id, so map and list must grow together.
 */
#include "engine/core/TagTable.h"

namespace engine {

// Must come first, so that this text takes id 0, the value of kUntagged.
TagTable::TagTable() { intern("Untagged"); }

uint32_t TagTable::intern(std::string_view tag) {
  std::string key(tag);
  if (auto it = ids_.find(key); it != ids_.end()) return it->second;
  auto id = static_cast<uint32_t>(texts_.size());
  texts_.push_back(key);
  ids_.emplace(std::move(key), id);
  return id;
}

bool TagTable::find(std::string_view tag, uint32_t& id) const {
  auto it = ids_.find(std::string(tag));
  if (it == ids_.end()) return false;
  id = it->second;
  return true;
}

}  // namespace engine
