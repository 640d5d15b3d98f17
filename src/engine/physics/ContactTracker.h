#pragma once
// Follows which collider pairs touch and turns that into Begin / Stay / End events. Box2D reports
// begins and ends through its callbacks; those only record. Triggers between two bodies that are
// not dynamic (which Box2D never pairs) are found by an overlap pass after each step; the pass looks
// again only at bodies that moved or were changed since the previous passes, and every other pair
// keeps its state. It follows only pairs with a body that hears triggers: a moved body that does not
// hear looks only at those that do. Nothing here runs game code: the world hands the gathered events out after the step.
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
  // The body in this slot was created, placed, reshaped, refiltered, retyped, enabled, disabled or
  // removed: the next trigger passes look at its pairs again.
  void touchBody(uint32_t bodySlot);
  // A body may have been given a velocity: the next steps look at every kinematic body again
  // until none moves on its own.
  void mayGlide() { mayGlide_ = true; }

 private:
  using PairKey = std::pair<uint64_t, uint64_t>;
  struct Touch {
    b2Fixture* a = nullptr;  // the fixture of the lower collider id
    b2Fixture* b = nullptr;
    b2Contact* contact = nullptr;  // null for pairs found by the trigger pass
    uint64_t begunAt = 0;          // step counter when it began
  };

  // What the trigger pass last saw of a body slot.
  struct BodySeen {
    b2Transform transform;
    bool placed = false;  // transform holds a value
    int passes = 0;       // passes still to look at the body again
  };

  // The pairs a pass has found so far, by their two collider slots (an open-addressing table).
  class PairSet {
   public:
    void clear();
    bool contains(const PairKey& key) const;
    void insert(const PairKey& key);

   private:
    // Slots in the high and low halves; never 0, since the lower slot is below the higher one.
    static uint64_t codeOf(const PairKey& key) { return (key.first & 0xffffffff00000000ull) | (key.second >> 32); }
    size_t indexOf(uint64_t code) const;
    std::vector<uint64_t> table_;
    size_t size_ = 0;
  };
  PairKey keyOf(b2Fixture*& a, b2Fixture*& b) const;
  ContactEvent makeEvent(ContactKind kind, const Touch& touch) const;
  bool wantsStay(const Touch& touch) const;
  uint32_t bodySlotOf(const b2Fixture* fixture) const { return registry_.collider(PhysicsRegistry::slotOf(fixture)).body; }
  bool isMarked(uint32_t bodySlot) const { return bodySlot < seen_.size() && seen_[bodySlot].passes > 0; }
  void noteMovedBodies(b2World& world);
  // A broad-phase box (the tree's fat box of a fixture's proxy) for the sweep.
  struct Boxed {
    b2AABB fat;
    b2Fixture* fixture;
  };
  // Sorts every proxy's box by its left edge, for a pass over many bodies.
  void buildSweep(b2World& world);
  // Fills candidates_ with the fixtures of other bodies whose boxes overlap the bounds (from sweep_).
  void sweepCandidates(const b2Body* self, const b2AABB& bounds);
  // The same among the fixtures of the bodies that hear triggers.
  void hearingCandidates(b2World& world, const b2Body* self, const b2AABB& bounds);
  // Adds the trigger pairs of one body to found_ (each pair once, whichever side finds it first).
  void findPairsOf(b2World& world, uint32_t bodySlot);
  void triggerPass(b2World& world);

  PhysicsRegistry& registry_;
  std::map<PairKey, Touch> touching_;
  std::vector<ContactEvent> incoming_;
  uint64_t stepCounter_ = 0;
  std::vector<BodySeen> seen_;     // by body slot
  std::vector<uint32_t> marked_;   // slots with passes left, each once
  bool mayGlide_ = true;           // some kinematic body may have a velocity
  std::vector<b2Fixture*> candidates_;  // broad-phase answers, reused
  std::vector<std::pair<PairKey, Touch>> found_;  // the touching pairs of the pass's bodies, then sorted
  PairSet foundKeys_;                             // the keys of found_
  std::vector<Boxed> sweep_;                      // this pass's boxes by left edge (empty: ask the tree)
  float sweepWidth_ = 0;                          // the widest of them
  // The bodies this pass has already looked at (the pass's number by body slot) and their bounds: a
  // pair a looked-at body met from its side is decided, and its other body passes over it.
  uint64_t passNumber_ = 0;
  std::vector<uint64_t> lookedAt_;
  std::vector<b2AABB> lookedAtBounds_;
  // The union of the boxes of the bodies that hear triggers, made for the pass hearingBoxPass_.
  b2AABB hearingBox_{};
  bool hearingBoxEmpty_ = true;
  uint64_t hearingBoxPass_ = 0;
  uint64_t touchesVersion_ = 0;         // bumped whenever touching_ gains or loses a pair, or a body changes
  std::vector<const Touch*> stayers_;   // pairs of touching_ that report Stays, in its order
  uint64_t stayersTouches_ = ~uint64_t{0};  // touchesVersion_ when stayers_ was made
  uint64_t stayersKinds_ = ~uint64_t{0};    // registry stayVersion() when stayers_ was made
};

}  // namespace engine
