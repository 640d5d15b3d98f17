/*
 * Hands out and takes back slots for bodies and colliders, identified by index and generation. A
 * freed slot keeps its generation and goes on a free list; taking it again raises the number, so
 * ids from its former use no longer match. Links between a body and its colliders, and the list of
 * bodies that hear triggers, are updated along with the slots.
 */
#include "engine/physics/PhysicsRegistry.h"

#include <algorithm>

namespace engine {

namespace {

template <typename Record>
uint32_t takeSlot(std::vector<Record>& slots, std::vector<uint32_t>& freeList) {
  uint32_t index;
  if (freeList.empty()) {
    index = static_cast<uint32_t>(slots.size());
    slots.emplace_back();
  } else {
    index = freeList.back();
    freeList.pop_back();
  }
  // A new slot starts at 1. Zero is skipped on overflow (4294967295 + 1 wraps to 0, then becomes
  // 1) because find treats it as no id.
  uint32_t generation = slots[index].generation + 1;
  if (generation == 0) generation = 1;
  slots[index] = Record{};
  slots[index].generation = generation;
  slots[index].alive = true;
  return index;
}

}  // namespace

BodyId PhysicsRegistry::newBody() {
  uint32_t index = takeSlot(bodies_, freeBodies_);
  if (bodies_[index].hearsTriggers) hearing_.push_back(index);
  return {index, bodies_[index].generation};
}

// The owner's index is used unchecked, so the body must be in use.
ColliderId PhysicsRegistry::newCollider(BodyId owner) {
  uint32_t index = takeSlot(colliders_, freeColliders_);
  colliders_[index].body = owner.index;
  bodies_[owner.index].colliders.push_back(index);
  return {index, colliders_[index].generation};
}

void PhysicsRegistry::freeBody(uint32_t index) {
  BodyRecord& record = bodies_[index];
  // Must run before the reset below, which restores the flag to true and loses whether the slot
  // was listed.
  if (record.hearsTriggers) std::erase(hearing_, index);
  uint32_t generation = record.generation;
  record = BodyRecord{};
  record.generation = generation;
  freeBodies_.push_back(index);
}

void PhysicsRegistry::setHearsTriggers(uint32_t index, bool hears) {
  // Returning on an unchanged flag keeps a slot from being listed twice.
  if (bodies_[index].hearsTriggers == hears) return;
  bodies_[index].hearsTriggers = hears;
  if (hears) hearing_.push_back(index);
  else std::erase(hearing_, index);
}

void PhysicsRegistry::freeCollider(uint32_t index) {
  ColliderRecord& record = colliders_[index];
  // The owner is read before the record is reset; removal keeps the remaining colliders in
  // creation order.
  std::vector<uint32_t>& owned = bodies_[record.body].colliders;
  owned.erase(std::remove(owned.begin(), owned.end(), index), owned.end());
  uint32_t generation = record.generation;
  record = ColliderRecord{};
  record.generation = generation;
  freeColliders_.push_back(index);
}

// A dying body is already hidden here although its slot is still taken.
BodyRecord* PhysicsRegistry::find(BodyId id) {
  if (id.generation == 0 || id.index >= bodies_.size()) return nullptr;
  BodyRecord& record = bodies_[id.index];
  return record.alive && !record.dying && record.generation == id.generation ? &record : nullptr;
}

const BodyRecord* PhysicsRegistry::find(BodyId id) const {
  return const_cast<PhysicsRegistry*>(this)->find(id);
}

ColliderRecord* PhysicsRegistry::find(ColliderId id) {
  if (id.generation == 0 || id.index >= colliders_.size()) return nullptr;
  ColliderRecord& record = colliders_[id.index];
  return record.alive && !record.dying && record.generation == id.generation ? &record : nullptr;
}

const ColliderRecord* PhysicsRegistry::find(ColliderId id) const {
  return const_cast<PhysicsRegistry*>(this)->find(id);
}

}  // namespace engine
