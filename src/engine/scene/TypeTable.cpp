/*
 * Keeps registered types in a plain vector, searched from front to back by name or by exact type;
 * insert keeps names unique.
 */
#include "engine/scene/TypeTable.h"

#include "engine/core/Log.h"

namespace engine {

const TypeEntry* TypeTable::find(std::string_view name) const {
  for (const TypeEntry& e : entries_)
    if (e.name == name) return &e;
  return nullptr;
}

const TypeEntry* TypeTable::findType(TypeId type) const {
  for (const TypeEntry& e : entries_)
    if (e.type == type) return &e;
  return nullptr;
}

std::vector<std::string> TypeTable::names() const {
  std::vector<std::string> out;
  for (const TypeEntry& e : entries_) out.push_back(e.name);
  return out;
}

void TypeTable::insert(TypeEntry entry) {
  for (TypeEntry& e : entries_)
    if (e.name == entry.name) {
      Log::warning("scene type '" + entry.name + "' registered twice; the later one is used");
      // Replaced in its old slot, so names() keeps its order.
      e = std::move(entry);
      return;
    }
  // Growth may move the entries, so pointers from find do not outlast it.
  entries_.push_back(std::move(entry));
}

}  // namespace engine
