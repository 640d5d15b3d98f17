/*
 * Keeps the slot table behind handles: freed slots are reused, last freed first, and raising the
 * generation on removal makes old ids stop matching.
 */
#include "engine/core/Handle.h"

namespace engine {

ObjectRegistry::Id ObjectRegistry::add(Object* object) {
  uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = static_cast<uint32_t>(slots_.size());
    slots_.push_back({});
  }
  slots_[index].object = object;
  ++live_;
  return {index, slots_[index].generation};
}

void ObjectRegistry::remove(Id id) {
  if (id.index >= slots_.size()) return;
  Slot& s = slots_[id.index];
  if (s.generation != id.generation || !s.object) return;
  s.object = nullptr;
  // Zero is skipped on wrap-around because it marks an unregistered id, so 4294967295 is followed
  // by 1.
  if (++s.generation == 0) s.generation = 1;
  free_.push_back(id.index);
  --live_;
}

Object::~Object() {
  if (registry_) registry_->remove(id_);
}

void Object::registerIn(ObjectRegistry& registry) {
  registry_ = &registry;
  id_ = registry.add(this);
}

}  // namespace engine
