#include "engine/physics/ContactTracker.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/physics/ShapeOverlap.h"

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

// Box2D keeps a fixture's broad-phase proxies protected; a member pointer named through a derived
// type reads them without copying the fixture.
struct FixtureProxies : b2Fixture {
  static const b2FixtureProxy* of(const b2Fixture* fixture) { return fixture->*(&FixtureProxies::m_proxies); }
  static int count(const b2Fixture* fixture) { return fixture->*(&FixtureProxies::m_proxyCount); }
};

// From this many bodies to look at, a pass sorts every broad-phase box once instead of asking the
// tree once per body.
constexpr size_t kSweepFrom = 8;

// Box2D's overlap test of two boxes (b2TestOverlap), by direct comparisons: for floats, x - y > 0
// exactly when x > y, so it gives the same answer without the subtractions.
inline bool boxesOverlap(const b2AABB& a, const b2AABB& b) {
  return !(b.lowerBound.x > a.upperBound.x || b.lowerBound.y > a.upperBound.y || a.lowerBound.x > b.upperBound.x ||
           a.lowerBound.y > b.upperBound.y);
}

// True when the body has neither linear nor angular velocity (either sign of zero).
bool isStill(const b2Body* body) {
  const b2Vec2& v = body->GetLinearVelocity();
  float w = body->GetAngularVelocity();
  return ((std::bit_cast<uint32_t>(v.x) | std::bit_cast<uint32_t>(v.y) | std::bit_cast<uint32_t>(w)) << 1) == 0;
}

// Collects the fixtures of other bodies under a box into a reused list.
class TriggerQuery : public b2QueryCallback {
 public:
  TriggerQuery(const b2Body* self, std::vector<b2Fixture*>& found) : self_(self), found_(found) { found_.clear(); }
  bool ReportFixture(b2Fixture* other) override {
    if (other->GetBody() != self_) found_.push_back(other);
    return true;
  }

 private:
  const b2Body* self_;
  std::vector<b2Fixture*>& found_;
};

}  // namespace

void ContactTracker::PairSet::clear() {
  if (size_ == 0) return;
  std::fill(table_.begin(), table_.end(), 0);
  size_ = 0;
}

size_t ContactTracker::PairSet::indexOf(uint64_t code) const {
  size_t mask = table_.size() - 1;
  size_t i = (code * 0x9e3779b97f4a7c15ull) >> 40 & mask;
  while (table_[i] != 0 && table_[i] != code) i = (i + 1) & mask;
  return i;
}

bool ContactTracker::PairSet::contains(const PairKey& key) const {
  return size_ != 0 && table_[indexOf(codeOf(key))] != 0;
}

void ContactTracker::PairSet::insert(const PairKey& key) {
  if (2 * (size_ + 1) > table_.size()) {
    std::vector<uint64_t> old(std::max<size_t>(256, table_.size() * 2), 0);
    old.swap(table_);
    for (uint64_t code : old)
      if (code != 0) table_[indexOf(code)] = code;
  }
  uint64_t code = codeOf(key);
  size_t i = indexOf(code);
  if (table_[i] == 0) {
    table_[i] = code;
    ++size_;
  }
}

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

bool ContactTracker::wantsStay(const Touch& touch) const {
  uint8_t kind = touch.a->IsSensor() || touch.b->IsSensor() ? kTriggerStays : kCollisionStays;
  return ((registry_.body(bodySlotOf(touch.a)).stayEvents | registry_.body(bodySlotOf(touch.b)).stayEvents) & kind) != 0;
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
  ++touchesVersion_;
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
  ++touchesVersion_;
}

void ContactTracker::touchBody(uint32_t bodySlot) {
  ++touchesVersion_;  // a trigger flag may have changed: which pairs report Stays is looked at again
  if (bodySlot >= seen_.size()) seen_.resize(bodySlot + 1);
  // Two passes: after a move Box2D widens the body's bounds by the sweep for one more step.
  if (seen_[bodySlot].passes == 0) marked_.push_back(bodySlot);
  seen_[bodySlot].passes = 2;
  seen_[bodySlot].placed = false;  // read its transform again after the step
}

void ContactTracker::noteMovedBodies(b2World& world) {
  if (!mayGlide_) {
    // No body moves on its own: only the placed ones moved, and their transforms are read again.
    for (size_t i = 0; i < marked_.size(); ++i) {
      uint32_t slot = marked_[i];
      const BodyRecord& record = registry_.body(slot);
      b2Body* body = record.alive ? record.body : nullptr;
      if (!body || body->GetType() != b2_kinematicBody || seen_[slot].placed) continue;
      touchBody(slot);
      seen_[slot].transform = body->GetTransform();
      seen_[slot].placed = true;
    }
    return;
  }
  // Kinematic bodies also move on their own velocity inside the step.
  mayGlide_ = false;
  for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
    if (body->GetType() != b2_kinematicBody) continue;
    uint32_t slot = static_cast<uint32_t>(body->GetUserData().pointer - 1);
    if (!isStill(body)) mayGlide_ = true;
    // A still body keeps the transform last seen: only a placing (which touches it) moves it.
    if (slot < seen_.size() && seen_[slot].placed && isStill(body)) continue;
    if (slot >= seen_.size()) seen_.resize(slot + 1);
    BodySeen& seen = seen_[slot];
    const b2Transform& now = body->GetTransform();
    bool same = seen.placed && seen.transform.p.x == now.p.x && seen.transform.p.y == now.p.y &&
                seen.transform.q.s == now.q.s && seen.transform.q.c == now.q.c;
    if (!same) touchBody(slot);
    seen_[slot].transform = now;
    seen_[slot].placed = true;
  }
}

void ContactTracker::buildSweep(b2World& world) {
  const b2BroadPhase& broadPhase = world.GetContactManager().m_broadPhase;
  sweepWidth_ = 0;
  for (b2Body* b = world.GetBodyList(); b; b = b->GetNext())
    for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext())
      for (int i = 0; i < FixtureProxies::count(f); ++i) {
        const b2AABB& fat = broadPhase.GetFatAABB(FixtureProxies::of(f)[i].proxyId);
        sweep_.push_back({fat, f});
        sweepWidth_ = std::max(sweepWidth_, fat.upperBound.x - fat.lowerBound.x);
      }
  std::sort(sweep_.begin(), sweep_.end(),
            [](const Boxed& a, const Boxed& b) { return a.fat.lowerBound.x < b.fat.lowerBound.x; });
}

// The same fixtures a tree query of the box reports: every box that overlaps it, by the same test.
void ContactTracker::sweepCandidates(const b2Body* self, const b2AABB& bounds) {
  candidates_.clear();
  // Every box reaching the query's left edge starts within the widest box's width of it (with slack
  // far beyond the rounding of the widths and of this difference: the overlap test below decides).
  float left = bounds.lowerBound.x;
  float from = left - sweepWidth_ - (1e-3f + 1e-3f * sweepWidth_ + 1e-5f * std::abs(left));
  auto it = std::lower_bound(sweep_.begin(), sweep_.end(), from,
                             [](const Boxed& a, float x) { return a.fat.lowerBound.x < x; });
  for (; it != sweep_.end() && it->fat.lowerBound.x <= bounds.upperBound.x; ++it)
    if (boxesOverlap(it->fat, bounds) && it->fixture->GetBody() != self) candidates_.push_back(it->fixture);
}

void ContactTracker::hearingCandidates(b2World& world, const b2Body* self, const b2AABB& bounds) {
  const b2BroadPhase& broadPhase = world.GetContactManager().m_broadPhase;
  candidates_.clear();
  // The union of the hearing bodies' boxes, once a pass: most moved bodies are far from all of them.
  if (hearingBoxPass_ != passNumber_) {
    hearingBoxPass_ = passNumber_;
    hearingBoxEmpty_ = true;
    for (uint32_t slot : registry_.hearing())
      if (b2Body* body = registry_.body(slot).body)
        for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext())
          for (int i = 0; i < FixtureProxies::count(f); ++i) {
            const b2AABB& fat = broadPhase.GetFatAABB(FixtureProxies::of(f)[i].proxyId);
            if (hearingBoxEmpty_) hearingBox_ = fat;
            else hearingBox_.Combine(fat);
            hearingBoxEmpty_ = false;
          }
  }
  if (hearingBoxEmpty_ || !boxesOverlap(hearingBox_, bounds)) return;
  for (uint32_t slot : registry_.hearing()) {
    b2Body* body = registry_.body(slot).body;
    if (!body || body == self) continue;
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext())
      for (int i = 0; i < FixtureProxies::count(f); ++i)
        if (boxesOverlap(broadPhase.GetFatAABB(FixtureProxies::of(f)[i].proxyId), bounds)) candidates_.push_back(f);
  }
}

// Every trigger pair of the body in its present state, found exactly as a pass over all bodies
// would: from each kinematic side, the fixtures under its bounds that overlap it. One broad-phase
// query covers all of the body's fixtures; each keeps the candidates its own query would have met.
void ContactTracker::findPairsOf(b2World& world, uint32_t bodySlot) {
  const BodyRecord& record = registry_.body(bodySlot);
  b2Body* body = record.alive ? record.body : nullptr;
  if (!body || !body->IsEnabled() || body->GetType() == b2_dynamicBody || !body->GetFixtureList()) return;
  // A body that does not hear triggers looks only at bodies that do.
  bool hears = record.hearsTriggers;
  if (!hears && registry_.hearing().empty()) return;
  const b2BroadPhase& broadPhase = world.GetContactManager().m_broadPhase;
  bool selfKinematic = body->GetType() == b2_kinematicBody;
  b2AABB bounds = body->GetFixtureList()->GetAABB(0);
  for (b2Fixture* f = body->GetFixtureList()->GetNext(); f; f = f->GetNext()) bounds.Combine(f->GetAABB(0));
  if (bodySlot >= lookedAt_.size()) {
    lookedAt_.resize(bodySlot + 1, 0);
    lookedAtBounds_.resize(bodySlot + 1);
  }
  lookedAt_[bodySlot] = passNumber_;
  lookedAtBounds_[bodySlot] = bounds;
  if (!hears) {
    hearingCandidates(world, body, bounds);
  } else if (sweep_.empty()) {
    TriggerQuery query(body, candidates_);
    world.QueryAABB(&query, bounds);
  } else {
    sweepCandidates(body, bounds);
  }
  for (b2Fixture* self = body->GetFixtureList(); self; self = self->GetNext()) {
    const b2AABB& selfBounds = self->GetAABB(0);
    const b2AABB& selfFat = broadPhase.GetFatAABB(FixtureProxies::of(self)->proxyId);
    for (b2Fixture* other : candidates_) {
      b2Body* otherBody = other->GetBody();
      if (otherBody->GetType() == b2_dynamicBody || !(self->IsSensor() || other->IsSensor())) continue;
      // Met already from the other body's side in this pass (its query covered this fixture's box).
      uint32_t otherSlot = static_cast<uint32_t>(otherBody->GetUserData().pointer - 1);
      if (!hears && !registry_.body(otherSlot).hearsTriggers) continue;
      if (otherSlot < lookedAt_.size() && lookedAt_[otherSlot] == passNumber_ &&
          boxesOverlap(selfFat, lookedAtBounds_[otherSlot]))
        continue;
      bool otherKinematic = otherBody->GetType() == b2_kinematicBody;
      if (!selfKinematic && !otherKinematic) continue;
      // What this fixture's own query finds, and what the other side's query would find.
      bool mine = selfKinematic &&
                  boxesOverlap(broadPhase.GetFatAABB(FixtureProxies::of(other)->proxyId), selfBounds);
      bool theirs = otherKinematic && boxesOverlap(selfFat, other->GetAABB(0));
      if (!mine && !theirs) continue;
      if (!registry_.shouldCollide(self, other)) continue;
      // Two circles answer the same from either side.
      bool circles = self->GetType() == b2Shape::e_circle && other->GetType() == b2Shape::e_circle;
      if (circles && !CirclesOverlap(*static_cast<const b2CircleShape*>(self->GetShape()), body->GetTransform(),
                                     *static_cast<const b2CircleShape*>(other->GetShape()), otherBody->GetTransform()))
        continue;
      Touch touch{self, other, nullptr, stepCounter_};
      PairKey key = keyOf(touch.a, touch.b);
      if (foundKeys_.contains(key)) continue;  // the same answer from the other body's side
      bool touching = circles || (mine && b2TestOverlap(self->GetShape(), 0, other->GetShape(), 0,
                                                        body->GetTransform(), otherBody->GetTransform()));
      if (!touching && theirs) {
        touching = b2TestOverlap(other->GetShape(), 0, self->GetShape(), 0, otherBody->GetTransform(),
                                 body->GetTransform());
      }
      if (touching) {
        foundKeys_.insert(key);
        found_.emplace_back(key, touch);
      }
    }
  }
}

void ContactTracker::triggerPass(b2World& world) {
  noteMovedBodies(world);
  if (marked_.empty()) return;
  // Pairs of bodies that did not change keep their state; the rest are looked at again.
  std::vector<PairKey> recheck;
  for (const auto& [key, touch] : touching_) {
    if (!touch.contact && (isMarked(bodySlotOf(touch.a)) || isMarked(bodySlotOf(touch.b)))) recheck.push_back(key);
  }
  found_.clear();
  foundKeys_.clear();
  sweep_.clear();
  ++passNumber_;
  // The sweep serves the marked bodies that hear (the others look only at those that hear).
  auto hearing = std::count_if(marked_.begin(), marked_.end(),
                               [&](uint32_t slot) { return registry_.body(slot).hearsTriggers; });
  if (static_cast<size_t>(hearing) >= kSweepFrom) buildSweep(world);
  for (uint32_t slot : marked_) findPairsOf(world, slot);
  std::sort(found_.begin(), found_.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
  for (const PairKey& key : recheck) {
    if (foundKeys_.contains(key)) continue;
    auto it = touching_.find(key);
    incoming_.push_back(makeEvent(ContactKind::End, it->second));
    touching_.erase(it);
    ++touchesVersion_;
  }
  for (auto& [key, touch] : found_) {
    if (touching_.count(key)) continue;
    touching_.emplace(key, touch);
    ++touchesVersion_;
    incoming_.push_back(makeEvent(ContactKind::Begin, touch));
  }
  std::vector<uint32_t> still;
  for (uint32_t slot : marked_) {
    if (--seen_[slot].passes > 0) still.push_back(slot);
  }
  marked_.swap(still);
}

void ContactTracker::forgetCollider(uint32_t colliderSlot) {
  for (auto it = touching_.begin(); it != touching_.end();) {
    const Touch& touch = it->second;
    bool involved = PhysicsRegistry::slotOf(touch.a) == colliderSlot ||
                    PhysicsRegistry::slotOf(touch.b) == colliderSlot;
    if (involved && !touch.contact) {
      incoming_.push_back(makeEvent(ContactKind::End, touch));
      it = touching_.erase(it);
      ++touchesVersion_;
    } else {
      ++it;
    }
  }
}

std::vector<ContactEvent> ContactTracker::finishStep(b2World& world) {
  triggerPass(world);
  // The pairs that report Stays change only with the pairs or the bodies' Stay kinds: a board at
  // rest walks the short list of listening pairs instead of every pair.
  if (touchesVersion_ != stayersTouches_ || registry_.stayVersion() != stayersKinds_) {
    stayers_.clear();
    for (const auto& [key, touch] : touching_)
      if (wantsStay(touch)) stayers_.push_back(&touch);
    stayersTouches_ = touchesVersion_;
    stayersKinds_ = registry_.stayVersion();
  }
  for (const Touch* touch : stayers_)
    if (touch->begunAt != stepCounter_) incoming_.push_back(makeEvent(ContactKind::Stay, *touch));
  ++stepCounter_;
  std::vector<ContactEvent> events;
  events.swap(incoming_);
  return events;
}

}  // namespace engine
