// Colliders of a PhysicsWorld and the overlap query.
#include <algorithm>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/ShapeOverlap.h"

namespace engine {

namespace {

// SetAsBox takes half extents, hence the 0.5. Each is kept at b2_linearSlop or more, so a flat or
// negative size still gives a polygon with area: size (2, 0) becomes half extents 1 and
// b2_linearSlop.
b2PolygonShape boxShape(Vec2 offset, Vec2 size, float angle) {
  b2PolygonShape shape;
  shape.SetAsBox(std::max(size.x * 0.5f, b2_linearSlop), std::max(size.y * 0.5f, b2_linearSlop),
                 b2Vec2(offset.x, offset.y), degreesToPhysics(angle));
  return shape;
}

b2CircleShape circleShape(Vec2 offset, float radius) {
  b2CircleShape shape;
  shape.m_p.Set(offset.x, offset.y);
  shape.m_radius = std::max(radius, 0.0f);
  return shape;
}

// Collects the fixtures whose AABB touches a box.
class CollectQuery : public b2QueryCallback {
 public:
  // Returning true keeps the query going; false would end it at the first fixture.
  bool ReportFixture(b2Fixture* fixture) override {
    found.push_back(fixture);
    return true;
  }
  std::vector<b2Fixture*> found;
};

// Shared by addCircle and addBox. The body is looked up before a collider slot is taken, so an
// unknown body yields an empty id and uses up no slot.
ColliderId addShape(PhysicsWorld::Impl& impl, BodyId body, const ColliderDef& def,
                           const b2Shape& shape) {
  b2Body* b = bodyFor(impl.registry, body);
  if (!b) return {};
  ColliderId id = impl.registry.newCollider(body);
  b2FixtureDef fixtureDef;
  fixtureDef.shape = &shape;
  fixtureDef.density = def.density;
  fixtureDef.friction = def.friction;
  fixtureDef.restitution = def.restitution;
  fixtureDef.isSensor = def.isTrigger;
  // The slot travels in the definition, so the fixture carries it from creation and slotOf can
  // lead from a fixture back to its record.
  PhysicsRegistry::tag(fixtureDef, id.index);
  ColliderRecord& record = impl.registry.collider(id.index);
  record.enabled = def.enabled;
  // Box2D clones the shape here, so the caller's temporary need not outlive the call.
  record.fixture = b->CreateFixture(&fixtureDef);
  impl.tracker.touchBody(body.index);
  return id;
}

}  // namespace

ColliderId PhysicsWorld::addCircle(BodyId body, const ColliderDef& def) {
  return addShape(*impl_, body, def, circleShape(def.offset, def.radius));
}

ColliderId PhysicsWorld::addBox(BodyId body, const ColliderDef& def) {
  return addShape(*impl_, body, def, boxShape(def.offset, def.size, def.angle));
}

void PhysicsWorld::destroyCollider(ColliderId collider) {
  ColliderRecord* record = impl_->registry.find(collider);
  if (!record) return;
  // During delivery the collider is only marked and queued. Its fixture stays in the world
  // meanwhile, which is why overlapCircle has to skip dying records.
  if (impl_->delivering) {
    record->dying = true;
    impl_->deferredColliders.push_back(collider.index);
    impl_->tracker.touchBody(record->body);
    return;
  }
  destroyColliderNow(collider.index);
}

// The order matters: the tracker ends its own pairs while the record and fixture still exist, and
// DestroyFixture can call EndContact, so the slot is freed only after it. The body slot is copied
// first because the record must not be read once freed.
void PhysicsWorld::destroyColliderNow(uint32_t colliderSlot) {
  ColliderRecord& record = impl_->registry.collider(colliderSlot);
  uint32_t bodySlot = record.body;
  impl_->tracker.forgetCollider(colliderSlot);
  impl_->registry.body(bodySlot).body->DestroyFixture(record.fixture);
  impl_->registry.freeCollider(colliderSlot);
  impl_->tracker.touchBody(bodySlot);
}

bool PhysicsWorld::isValid(ColliderId collider) const { return impl_->registry.find(collider) != nullptr; }

BodyId PhysicsWorld::bodyOf(ColliderId collider) const {
  const ColliderRecord* record = impl_->registry.find(collider);
  return record ? impl_->registry.bodyId(record->body) : BodyId{};
}

// The ids are copied out, so the caller may destroy colliders while walking the result. An unknown
// body gives an empty list.
std::vector<ColliderId> PhysicsWorld::colliders(BodyId body) const {
  std::vector<ColliderId> ids;
  if (const BodyRecord* record = impl_->registry.find(body)) {
    for (uint32_t slot : record->colliders) ids.push_back(impl_->registry.colliderId(slot));
  }
  return ids;
}

void PhysicsWorld::setColliderEnabled(ColliderId collider, bool enabled) {
  ColliderRecord* record = impl_->registry.find(collider);
  if (!record || record->enabled == enabled) return;
  record->enabled = enabled;
  // Refilter makes Box2D check the fixture's existing contacts against the filter again. Setting
  // the body to the place it already has refreshes its proxies, so that a collider enabled at rest
  // can meet its neighbours without having to move.
  record->fixture->Refilter();
  b2Body* b = record->fixture->GetBody();
  b->SetTransform(b->GetPosition(), b->GetAngle());
  impl_->tracker.touchBody(record->body);
}

bool PhysicsWorld::isColliderEnabled(ColliderId collider) const {
  const ColliderRecord* record = impl_->registry.find(collider);
  return record && record->enabled;
}

void PhysicsWorld::setTrigger(ColliderId collider, bool trigger) {
  ColliderRecord* record = impl_->registry.find(collider);
  if (!record || record->fixture->IsSensor() == trigger) return;
  record->fixture->SetSensor(trigger);
  // Box2D does not update contacts between bodies that are all asleep or static, so a sleeping
  // body is woken for its existing contacts to take up the change.
  record->fixture->GetBody()->SetAwake(true);
  impl_->tracker.touchBody(record->body);
}

bool PhysicsWorld::isTrigger(ColliderId collider) const {
  const ColliderRecord* record = impl_->registry.find(collider);
  return record && record->fixture->IsSensor();
}

// Rewrites the shape inside the live fixture, so the collider keeps its id, slot and settings. The
// type check makes the cast valid; calling this on a box does nothing.
void PhysicsWorld::setCircle(ColliderId collider, Vec2 offset, float radius) {
  ColliderRecord* record = impl_->registry.find(collider);
  if (!record || record->fixture->GetType() != b2Shape::e_circle) return;
  *static_cast<b2CircleShape*>(record->fixture->GetShape()) = circleShape(offset, radius);
  b2Body* b = record->fixture->GetBody();
  // Box2D does not notice a shape edited in place, so the mass has to be worked out again from the
  // new area.
  b->ResetMassData();
  b->SetTransform(b->GetPosition(), b->GetAngle());  // refreshes the broad-phase bounds
  b->SetAwake(true);
  impl_->tracker.touchBody(record->body);
}

// The counterpart of setCircle for polygons: a circle collider is left as it is, and the new size
// passes through boxShape and its minimum.
void PhysicsWorld::setBox(ColliderId collider, Vec2 offset, Vec2 size, float angle) {
  ColliderRecord* record = impl_->registry.find(collider);
  if (!record || record->fixture->GetType() != b2Shape::e_polygon) return;
  *static_cast<b2PolygonShape*>(record->fixture->GetShape()) = boxShape(offset, size, angle);
  b2Body* b = record->fixture->GetBody();
  b->ResetMassData();
  b->SetTransform(b->GetPosition(), b->GetAngle());
  b->SetAwake(true);
  impl_->tracker.touchBody(record->body);
}

std::vector<OverlapHit> PhysicsWorld::overlapCircle(Vec2 center, float radius, uint32_t layerMask,
                                                    bool includeTriggers) const {
  // The probe is centred on its own origin and probeAt carries the position; putting the centre in
  // both would shift it twice.
  b2CircleShape probe = circleShape({0, 0}, radius);
  b2Transform probeAt(b2Vec2(center.x, center.y), b2Rot(0));
  b2AABB box;
  box.lowerBound.Set(center.x - radius, center.y - radius);
  box.upperBound.Set(center.x + radius, center.y + radius);
  CollectQuery query;
  impl_->world.QueryAABB(&query, box);

  std::vector<OverlapHit> hits;
  for (b2Fixture* fixture : query.found) {
    uint32_t slot = PhysicsRegistry::slotOf(fixture);
    const ColliderRecord& record = impl_->registry.collider(slot);
    const BodyRecord& owner = impl_->registry.body(record.body);
    if (!record.enabled || record.dying || owner.dying) continue;
    // The layer belongs to the body, so all its colliders pass or fail together; a mask of 0 finds
    // nothing.
    if ((layerMask & layerBit(owner.layer)) == 0) continue;
    if (!includeTriggers && fixture->IsSensor()) continue;
    // The box query is only a coarse filter. With radius 1 at (0, 0) it reports a tiny collider at
    // (0.9, 0.9), but that lies about 1.27 away, so the exact shape test drops it.
    if (!ShapesOverlap(&probe, probeAt, fixture->GetShape(), fixture->GetBody()->GetTransform())) continue;
    hits.push_back({owner.userId, impl_->registry.bodyId(record.body), impl_->registry.colliderId(slot)});
  }
  // The tree reports fixtures in an order that depends on its internal layout; sorting by collider
  // slot gives callers a stable one.
  std::sort(hits.begin(), hits.end(), [](const OverlapHit& a, const OverlapHit& b) {
    return a.collider.index < b.collider.index;
  });
  return hits;
}

}  // namespace engine
