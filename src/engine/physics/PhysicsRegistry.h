#pragma once
// Bookkeeping of a physics world: which Box2D body and fixture each id stands for, their owners,
// layers and enabled flags, and the layer matrix. Slots are reused; generations tell ids apart.
#include <box2d/box2d.h>

#include <cstdint>
#include <vector>

#include "engine/physics/LayerMatrix.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

// The kinds of Stay event a body's pairs report (bits of BodyRecord::stayEvents).
constexpr uint8_t kTriggerStays = 1;
constexpr uint8_t kCollisionStays = 2;

struct BodyRecord {
  b2Body* body = nullptr;
  uint64_t userId = 0;
  uint32_t generation = 0;
  bool alive = false;
  bool dying = false;  // destroyed during event delivery; removed right after it
  int layer = 0;
  uint8_t stayEvents = kTriggerStays | kCollisionStays;  // a pair reports a Stay kind either body asks for
  bool hearsTriggers = true;  // the trigger pass reports pairs of which at least one body hears triggers
  std::vector<uint32_t> colliders;  // slot indices, in creation order
};

struct ColliderRecord {
  b2Fixture* fixture = nullptr;
  uint32_t body = 0;  // slot index of the owner
  uint32_t generation = 0;
  bool alive = false;
  bool dying = false;
  bool enabled = true;
};

class PhysicsRegistry {
 public:
  // A fresh body slot (generation bumped), marked alive.
  BodyId newBody();
  // A fresh collider slot owned by the body, marked alive.
  ColliderId newCollider(BodyId owner);
  // Frees a body slot (its colliders must be freed first).
  void freeBody(uint32_t index);
  // Frees a collider slot and unlinks it from its body.
  void freeCollider(uint32_t index);

  // The record of a live, not dying body; null otherwise.
  BodyRecord* find(BodyId id);
  const BodyRecord* find(BodyId id) const;
  // The record of a live, not dying collider; null otherwise.
  ColliderRecord* find(ColliderId id);
  const ColliderRecord* find(ColliderId id) const;

  // Slot access by index (no checks beyond bounds of the table).
  BodyRecord& body(uint32_t index) { return bodies_[index]; }
  const BodyRecord& body(uint32_t index) const { return bodies_[index]; }
  ColliderRecord& collider(uint32_t index) { return colliders_[index]; }
  const ColliderRecord& collider(uint32_t index) const { return colliders_[index]; }
  size_t bodySlots() const { return bodies_.size(); }
  // Sets the Stay kinds a body's pairs report (the only way stayEvents changes).
  void setStayEvents(uint32_t index, uint8_t kinds) {
    bodies_[index].stayEvents = kinds;
    ++stayVersion_;
  }
  // Differs from every earlier value after each setStayEvents.
  uint64_t stayVersion() const { return stayVersion_; }
  // Sets whether a body hears triggers (the only way hearsTriggers changes after newBody).
  void setHearsTriggers(uint32_t index, bool hears);
  // The body slots in use that hear triggers, in no particular order.
  const std::vector<uint32_t>& hearing() const { return hearing_; }

  // The id of a slot as it is now.
  BodyId bodyId(uint32_t index) const { return {index, bodies_[index].generation}; }
  ColliderId colliderId(uint32_t index) const { return {index, colliders_[index].generation}; }

  // The collider slot a fixture belongs to.
  static uint32_t slotOf(const b2Fixture* fixture) {
    return static_cast<uint32_t>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer - 1);
  }
  // Marks a fixture as belonging to a collider slot.
  static void tag(b2FixtureDef& def, uint32_t slot) { def.userData.pointer = uintptr_t(slot) + 1; }

  // True when the two fixtures may touch: both colliders enabled and not dying, layers colliding.
  bool shouldCollide(const b2Fixture* a, const b2Fixture* b) const {
    const ColliderRecord& ca = colliders_[slotOf(a)];
    const ColliderRecord& cb = colliders_[slotOf(b)];
    if (!ca.enabled || !cb.enabled || ca.dying || cb.dying) return false;
    const BodyRecord& ba = bodies_[ca.body];
    const BodyRecord& bb = bodies_[cb.body];
    if (ba.dying || bb.dying) return false;
    return layers_.collides(ba.layer, bb.layer);
  }

  LayerMatrix& layers() { return layers_; }
  const LayerMatrix& layers() const { return layers_; }

 private:
  std::vector<BodyRecord> bodies_;
  std::vector<ColliderRecord> colliders_;
  std::vector<uint32_t> freeBodies_;
  std::vector<uint32_t> freeColliders_;
  uint64_t stayVersion_ = 0;
  std::vector<uint32_t> hearing_;
  LayerMatrix layers_;
};

}  // namespace engine
