#include "engine/physics/ContactTracker.h"

namespace engine {

namespace {

Vec2 toVec(const b2Vec2& v) { return {v.x, v.y}; }

// World centre of a fixture's shape.
Vec2 centreOf(const b2Fixture* fixture) {
  const b2Body* body = fixture->GetBody();
  const b2Shape* shape = fixture->GetShape();
  if (shape->GetType() == b2Shape::e_circle) {
    return toVec(body->GetWorldPoint(static_cast<const b2CircleShape*>(shape)->m_p));
  }
  if (shape->GetType() == b2Shape::e_polygon) {
    return toVec(body->GetWorldPoint(static_cast<const b2PolygonShape*>(shape)->m_centroid));
  }
  return toVec(body->GetPosition());
}

bool bothStill(const b2Fixture* a, const b2Fixture* b) {
  return a->GetBody()->GetType() != b2_dynamicBody && b->GetBody()->GetType() != b2_dynamicBody;
}

class TriggerQuery : public b2QueryCallback {
 public:
  explicit TriggerQuery(b2Fixture* self) : self_(self) {}
  bool ReportFixture(b2Fixture* other) override {
    if (other->GetBody() != self_->GetBody()) found.push_back(other);
    return true;
  }
  std::vector<b2Fixture*> found;

 private:
  b2Fixture* self_;
};

}  // namespace

ContactTracker::PairKey ContactTracker::keyOf(b2Fixture*& a, b2Fixture*& b) const {
  uint32_t sa = PhysicsRegistry::slotOf(a);
  uint32_t sb = PhysicsRegistry::slotOf(b);
  if (sb < sa) {
    std::swap(a, b);
    std::swap(sa, sb);
  }
  auto pack = [&](uint32_t slot) {
    return (uint64_t(slot) << 32) | registry_.collider(slot).generation;
  };
  return {pack(sa), pack(sb)};
}

ContactEvent ContactTracker::makeEvent(ContactKind kind, const Touch& touch) const {
  uint32_t sa = PhysicsRegistry::slotOf(touch.a);
  uint32_t sb = PhysicsRegistry::slotOf(touch.b);
  const ColliderRecord& ca = registry_.collider(sa);
  const ColliderRecord& cb = registry_.collider(sb);
  ContactEvent event;
  event.kind = kind;
  event.colliderA = registry_.colliderId(sa);
  event.colliderB = registry_.colliderId(sb);
  event.bodyA = registry_.bodyId(ca.body);
  event.bodyB = registry_.bodyId(cb.body);
  event.userA = registry_.body(ca.body).userId;
  event.userB = registry_.body(cb.body).userId;
  event.isTrigger = touch.a->IsSensor() || touch.b->IsSensor();
  event.centerA = centreOf(touch.a);
  event.centerB = centreOf(touch.b);
  // A trigger reports where the solid collider is; two triggers report B.
  event.point = touch.b->IsSensor() && !touch.a->IsSensor() ? event.centerA : event.centerB;
  if (!event.isTrigger && touch.contact) {
    b2WorldManifold manifold;
    touch.contact->GetWorldManifold(&manifold);
    if (touch.contact->GetManifold()->pointCount > 0) event.point = toVec(manifold.points[0]);
  }
  return event;
}

void ContactTracker::BeginContact(b2Contact* contact) {
  Touch touch{contact->GetFixtureA(), contact->GetFixtureB(), contact, stepCounter_};
  PairKey key = keyOf(touch.a, touch.b);
  auto it = touching_.find(key);
  if (it != touching_.end()) {
    // A trigger pair found by the overlap pass whose body just became dynamic: same touch.
    it->second.contact = contact;
    return;
  }
  touching_.emplace(key, touch);
  incoming_.push_back(makeEvent(ContactKind::Begin, touch));
}

void ContactTracker::EndContact(b2Contact* contact) {
  b2Fixture* a = contact->GetFixtureA();
  b2Fixture* b = contact->GetFixtureB();
  auto it = touching_.find(keyOf(a, b));
  if (it == touching_.end() || it->second.contact != contact) return;
  it->second.contact = nullptr;  // the manifold is going away with the contact
  incoming_.push_back(makeEvent(ContactKind::End, it->second));
  touching_.erase(it);
}

void ContactTracker::triggerPass(b2World& world) {
  std::map<PairKey, Touch> found;
  for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
    if (body->GetType() != b2_kinematicBody || !body->IsEnabled()) continue;
    for (b2Fixture* self = body->GetFixtureList(); self; self = self->GetNext()) {
      TriggerQuery query(self);
      world.QueryAABB(&query, self->GetAABB(0));
      for (b2Fixture* other : query.found) {
        if (!bothStill(self, other) || !(self->IsSensor() || other->IsSensor())) continue;
        if (!registry_.shouldCollide(self, other)) continue;
        if (!b2TestOverlap(self->GetShape(), 0, other->GetShape(), 0, self->GetBody()->GetTransform(),
                           other->GetBody()->GetTransform())) {
          continue;
        }
        Touch touch{self, other, nullptr, stepCounter_};
        PairKey key = keyOf(touch.a, touch.b);
        found.emplace(key, touch);
      }
    }
  }
  for (auto it = touching_.begin(); it != touching_.end();) {
    if (!it->second.contact && !found.count(it->first)) {
      incoming_.push_back(makeEvent(ContactKind::End, it->second));
      it = touching_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto& [key, touch] : found) {
    if (touching_.count(key)) continue;
    touching_.emplace(key, touch);
    incoming_.push_back(makeEvent(ContactKind::Begin, touch));
  }
}

void ContactTracker::forgetCollider(uint32_t colliderSlot) {
  for (auto it = touching_.begin(); it != touching_.end();) {
    const Touch& touch = it->second;
    bool involved = PhysicsRegistry::slotOf(touch.a) == colliderSlot ||
                    PhysicsRegistry::slotOf(touch.b) == colliderSlot;
    if (involved && !touch.contact) {
      incoming_.push_back(makeEvent(ContactKind::End, touch));
      it = touching_.erase(it);
    } else {
      ++it;
    }
  }
}

std::vector<ContactEvent> ContactTracker::finishStep(b2World& world) {
  triggerPass(world);
  for (const auto& [key, touch] : touching_) {
    if (touch.begunAt != stepCounter_) incoming_.push_back(makeEvent(ContactKind::Stay, touch));
  }
  ++stepCounter_;
  std::vector<ContactEvent> events;
  events.swap(incoming_);
  return events;
}

}  // namespace engine
