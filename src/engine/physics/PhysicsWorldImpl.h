#pragma once
// Inside a PhysicsWorld: the Box2D world, the id bookkeeping and the contact tracker.
#include <box2d/box2d.h>

#include <vector>

#include "engine/physics/ContactTracker.h"
#include "engine/physics/NewPairs.h"
#include "engine/physics/PhysicsRegistry.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

struct PhysicsWorld::Impl {
  explicit Impl(Vec2 gravity) : tracker(registry), world(b2Vec2(gravity.x, gravity.y)) {
    world.SetContactListener(&tracker);
    world.SetContactFilter(&tracker);
  }

  // Members in this order: the world goes first and never calls back while it is torn down.
  PhysicsRegistry registry;
  ContactTracker tracker;
  b2World world;

  float fixedStep = kDefaultFixedStep;
  int maxSubSteps = 8;
  double accumulator = 0;
  std::vector<ContactEvent> events;
  EventHandler handler;
  bool delivering = false;
  std::vector<uint32_t> deferredBodies;
  std::vector<uint32_t> deferredColliders;
  NewPairs newPairs;
  // Whether some dynamic body sleeps: -1 until looked at again (after each step or retyping).
  int sleepingDynamic = -1;
};

// The Box2D body behind a live id, or null.
inline b2Body* bodyFor(const PhysicsRegistry& registry, BodyId id) {
  const BodyRecord* record = registry.find(id);
  return record ? record->body : nullptr;
}

}  // namespace engine
