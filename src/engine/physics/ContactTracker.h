#pragma once
// Follows which collider pairs touch and turns that into Begin / Stay / End events. Box2D reports
// begins and ends through its callbacks; those only record. Triggers between two bodies that are
// not dynamic (which Box2D never pairs) are found by an overlap pass after each step. Nothing here
// runs game code: the world hands the gathered events out after the step.
#include <box2d/box2d.h>

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/physics/PhysicsRegistry.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

class ContactTracker : public b2ContactListener, public b2ContactFilter {
 public:
  // Tracks contacts of the colliders in the registry.
  explicit ContactTracker(PhysicsRegistry& registry) : registry_(registry) {}

  // Box2D: a pair started touching.
  void BeginContact(b2Contact* contact) override;
  // Box2D: a pair stopped touching (also when a body or fixture is destroyed or disabled).
  void EndContact(b2Contact* contact) override;
  // Box2D: whether two fixtures may form a contact.
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override { return registry_.shouldCollide(a, b); }

  // After a Box2D step: runs the trigger pass, adds Stay events for continuing pairs and returns
  // every event since the previous call, in the order they happened (Stays last, by pair).
  std::vector<ContactEvent> finishStep(b2World& world);
  // Ends the pairs found by the trigger pass that involve a collider about to be removed.
  void forgetCollider(uint32_t colliderSlot);

 private:
  using PairKey = std::pair<uint64_t, uint64_t>;
  struct Touch {
    b2Fixture* a = nullptr;  // the fixture of the lower collider id
    b2Fixture* b = nullptr;
    b2Contact* contact = nullptr;  // null for pairs found by the trigger pass
    uint64_t begunAt = 0;          // step counter when it began
  };

  PairKey keyOf(b2Fixture*& a, b2Fixture*& b) const;
  ContactEvent makeEvent(ContactKind kind, const Touch& touch) const;
  void triggerPass(b2World& world);

  PhysicsRegistry& registry_;
  std::map<PairKey, Touch> touching_;
  std::vector<ContactEvent> incoming_;
  uint64_t stepCounter_ = 0;
};

}  // namespace engine
