/*
 * Runs a Box2D world in fixed sub-steps for callers who hold only ids. Calls look their id up in
 * the registry, convert between degrees and radians, act on the Box2D body and tell the contact
 * tracker which body slots changed; an id with no live record makes a setter do nothing and a
 * getter return a neutral value. A sub-step settles still kinematic bodies, searches for new
 * pairs, steps Box2D unless the step is idle, and collects the tracker's events before handing
 * them to the handler. While the handler runs, destroying a body only marks and queues it, and
 * stepping is refused; the queues are emptied when delivery ends.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/physics/IdleStep.h"
#include "engine/physics/Placing.h"
#include "engine/physics/PhysicsWorldImpl.h"

namespace engine {

namespace {

// Solver passes Box2D makes in each step, over velocities and then positions. More passes hold
// stacks firmer but cost time, and a change to either alters how every scene plays out.
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

b2BodyType toBox2d(BodyType type) {
  switch (type) {
    case BodyType::Static: return b2_staticBody;
    case BodyType::Kinematic: return b2_kinematicBody;
    case BodyType::Dynamic: return b2_dynamicBody;
  }
  // Reached only by a value outside the enumerators, which then gives a body that does not move.
  return b2_staticBody;
}

BodyType fromBox2d(b2BodyType type) {
  switch (type) {
    case b2_staticBody: return BodyType::Static;
    case b2_kinematicBody: return BodyType::Kinematic;
    case b2_dynamicBody: return BodyType::Dynamic;
  }
  return BodyType::Static;
}

// Guards layer numbers from callers: createBody replaces a bad one with 0, while setLayer ignores
// it and keeps the old layer.
bool validLayer(int layer) { return layer >= 0 && layer < kLayerCount; }

bool hasSleepingDynamic(b2World& world) {
  for (b2Body* b = world.GetBodyList(); b; b = b->GetNext())
    if (b->GetType() == b2_dynamicBody && !b->IsAwake()) return true;
  return false;
}

// A placed body is woken unless being awake can change nothing: a kinematic body standing still, with
// triggers only and no contacts, while no dynamic body sleeps. Awake, it would only be solved alone
// (a trigger's contacts never join it to others) without moving; any contact it gets is with an awake
// dynamic body, which updates the contact whatever this body's state.
bool wakeOnPlacing(b2Body* b, PhysicsWorld::Impl& impl) {
  // A contact counts here even if the shapes do not touch yet, since Box2D makes one as soon as
  // the broad-phase boxes overlap.
  if (b->GetType() != b2_kinematicBody || b->GetContactList()) return true;
  const b2Vec2& v = b->GetLinearVelocity();
  if (v.x != 0 || v.y != 0 || b->GetAngularVelocity() != 0) return true;
  for (const b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext())
    if (!f->IsSensor()) return true;
  // The answer is cached as -1 unknown, 0 none or 1 some, so placing a hundred bodies between two
  // steps walks the body list at most once. It is looked up last because it is the only costly
  // test.
  if (impl.sleepingDynamic < 0) impl.sleepingDynamic = hasSleepingDynamic(impl.world) ? 1 : 0;
  return impl.sleepingDynamic != 0;
}

// Puts to sleep the awake kinematic bodies that being awake can change nothing for (as above): Box2D
// would solve each alone every step, not moving it, until it fell asleep half a second later (newly
// made bodies and reshaped ones wake). Returns whether a body that moves stays awake.
bool settleStillKinematic(PhysicsWorld::Impl& impl) {
  bool awake = false;
  for (b2Body* b = impl.world.GetBodyList(); b; b = b->GetNext()) {
    // Static bodies are passed over whatever their awake flag says: they never move, so they must
    // not make the step look busy.
    if (!b->IsAwake() || b->GetType() == b2_staticBody) continue;
    // Box2D zeroes a body's velocities when it is put to sleep. Nothing is lost, as wakeOnPlacing
    // returns false only when both are already zero.
    if (b->GetType() == b2_kinematicBody && !wakeOnPlacing(b, impl)) b->SetAwake(false);
    else awake = true;
  }
  return awake;
}

}  // namespace

PhysicsWorld::PhysicsWorld(Vec2 gravity) : impl_(std::make_unique<Impl>(gravity)) {}

// Defined here, where Impl is a complete type, because the unique_ptr needs that to delete it.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::setGravity(Vec2 gravity) { impl_->world.SetGravity(b2Vec2(gravity.x, gravity.y)); }

Vec2 PhysicsWorld::gravity() const {
  b2Vec2 g = impl_->world.GetGravity();
  return {g.x, g.y};
}

void PhysicsWorld::setFixedStep(float seconds) {
  // The test also turns away NaN. A length of zero would make step() use up its whole sub-step
  // limit on every call.
  if (seconds > 0) impl_->fixedStep = seconds;
}

float PhysicsWorld::fixedStep() const { return impl_->fixedStep; }

void PhysicsWorld::setMaxSubSteps(int count) { impl_->maxSubSteps = std::max(1, count); }

void PhysicsWorld::setLayerCollision(int a, int b, bool collide) {
  // An unchanged setting returns early and spares refiltering every body on the two layers.
  if (impl_->registry.layers().collides(a, b) == collide) return;
  impl_->registry.layers().set(a, b, collide);
  for (uint32_t slot = 0; slot < impl_->registry.bodySlots(); ++slot) {
    const BodyRecord& record = impl_->registry.body(slot);
    // Freed slots are skipped because refilter uses the record's Box2D body.
    if (record.alive && (record.layer == a || record.layer == b)) refilter(slot);
  }
}

bool PhysicsWorld::layersCollide(int a, int b) const { return impl_->registry.layers().collides(a, b); }

BodyId PhysicsWorld::createBody(uint64_t userId, const BodyDef& def) {
  b2BodyDef bodyDef;
  bodyDef.type = toBox2d(def.type);
  bodyDef.position.Set(def.position.x, def.position.y);
  bodyDef.angle = degreesToPhysics(def.rotation);
  bodyDef.linearVelocity.Set(def.velocity.x, def.velocity.y);
  bodyDef.angularVelocity = degreesToPhysics(def.angularVelocity);
  bodyDef.gravityScale = def.gravityScale;
  bodyDef.linearDamping = def.linearDamping;
  bodyDef.angularDamping = def.angularDamping;
  bodyDef.fixedRotation = def.fixedRotation;
  bodyDef.bullet = def.bullet;
  bodyDef.enabled = def.enabled;

  BodyId id = impl_->registry.newBody();
  BodyRecord& record = impl_->registry.body(id.index);
  record.userId = userId;
  // The record is filled in before the Box2D body is made, so the slot is complete by the time
  // anything can look it up through the body.
  record.layer = validLayer(def.layer) ? def.layer : 0;
  impl_->registry.setHearsTriggers(id.index, def.hearsTriggers);
  // The slot is stored plus one, so slot 0 becomes 1 and stays distinct from the 0 that Box2D
  // gives a body without user data.
  bodyDef.userData.pointer = uintptr_t(id.index) + 1;
  record.body = impl_->world.CreateBody(&bodyDef);
  impl_->tracker.touchBody(id.index);
  // A body that starts with a velocity can move without being placed, so the tracker is told here
  // just as the velocity setters tell it.
  if (def.velocity.x != 0 || def.velocity.y != 0 || def.angularVelocity != 0) impl_->tracker.mayGlide();
  return id;
}

void PhysicsWorld::destroyBody(BodyId body) {
  BodyRecord* record = impl_->registry.find(body);
  if (!record) return;
  if (impl_->delivering) {
    record->dying = true;
    // The colliders are marked along with the body so that their ids stop being valid at the same
    // moment.
    for (uint32_t collider : record->colliders) impl_->registry.collider(collider).dying = true;
    impl_->deferredBodies.push_back(body.index);
    impl_->tracker.touchBody(body.index);
    return;
  }
  destroyNow(body.index);
}

// Removes a body at once, so it must not run while events are being delivered. The order matters:
// the tracker forgets the colliders, Box2D destroys the body, and only then are the collider and
// body slots freed for reuse. The collider list is copied first so that the loops do not depend on
// a record that is being taken apart.
void PhysicsWorld::destroyNow(uint32_t bodySlot) {
  BodyRecord& record = impl_->registry.body(bodySlot);
  std::vector<uint32_t> owned = record.colliders;
  for (uint32_t collider : owned) impl_->tracker.forgetCollider(collider);
  // Box2D reports the end of every pair this body was in while its records still stand.
  impl_->world.DestroyBody(record.body);
  for (uint32_t collider : owned) impl_->registry.freeCollider(collider);
  impl_->registry.freeBody(bodySlot);
  impl_->tracker.touchBody(bodySlot);
}

bool PhysicsWorld::isValid(BodyId body) const { return impl_->registry.find(body) != nullptr; }

uint64_t PhysicsWorld::userId(BodyId body) const {
  const BodyRecord* record = impl_->registry.find(body);
  return record ? record->userId : 0;
}

void PhysicsWorld::setTransform(BodyId body, Vec2 position, float rotation) {
  if (b2Body* b = bodyFor(impl_->registry, body)) {
    b2Vec2 p(position.x, position.y);
    float angle = degreesToPhysics(rotation);
    // The short way works only if the angle is exactly the body's current one and every
    // broad-phase box still fits; otherwise it has changed nothing and the full SetTransform runs.
    if (!placeKeepingTree(impl_->world, *b, p, angle)) b->SetTransform(p, angle);
    // Box2D does not wake a body that is placed, so a sleeping one would stay asleep at its new
    // position without this.
    if (wakeOnPlacing(b, *impl_)) b->SetAwake(true);
    impl_->tracker.touchBody(body.index);
  }
}

void PhysicsWorld::setPosition(BodyId body, Vec2 position) {
  // Goes through setTransform so that waking and the tracker's notice are handled in one place.
  if (b2Body* b = bodyFor(impl_->registry, body)) setTransform(body, position, physicsToDegrees(b->GetAngle()));
}

void PhysicsWorld::setRotation(BodyId body, float rotation) {
  if (b2Body* b = bodyFor(impl_->registry, body)) {
    setTransform(body, {b->GetPosition().x, b->GetPosition().y}, rotation);
  }
}

// An invalid id reads as the origin, which a real body can also be at; isValid tells the two
// apart.
Vec2 PhysicsWorld::position(BodyId body) const {
  b2Body* b = bodyFor(impl_->registry, body);
  return b ? Vec2{b->GetPosition().x, b->GetPosition().y} : Vec2{};
}

float PhysicsWorld::rotation(BodyId body) const {
  b2Body* b = bodyFor(impl_->registry, body);
  return b ? physicsToDegrees(b->GetAngle()) : 0.0f;
}

void PhysicsWorld::setVelocity(BodyId body, Vec2 velocity) {
  if (b2Body* b = bodyFor(impl_->registry, body)) {
    // Box2D wakes the body for a velocity other than zero and ignores the call on a static body.
    b->SetLinearVelocity(b2Vec2(velocity.x, velocity.y));
    impl_->tracker.mayGlide();
  }
}

Vec2 PhysicsWorld::velocity(BodyId body) const {
  b2Body* b = bodyFor(impl_->registry, body);
  return b ? Vec2{b->GetLinearVelocity().x, b->GetLinearVelocity().y} : Vec2{};
}

void PhysicsWorld::setAngularVelocity(BodyId body, float degreesPerSecond) {
  if (b2Body* b = bodyFor(impl_->registry, body)) {
    b->SetAngularVelocity(degreesToPhysics(degreesPerSecond));
    impl_->tracker.mayGlide();
  }
}

float PhysicsWorld::angularVelocity(BodyId body) const {
  b2Body* b = bodyFor(impl_->registry, body);
  return b ? physicsToDegrees(b->GetAngularVelocity()) : 0.0f;
}

void PhysicsWorld::setBodyType(BodyId body, BodyType type) {
  if (b2Body* b = bodyFor(impl_->registry, body)) {
    b->SetType(toBox2d(type));
    // The cached answer may rest on this body's former type, so it goes back to unknown.
    impl_->sleepingDynamic = -1;
    impl_->tracker.touchBody(body.index);
    impl_->tracker.mayGlide();  // a dynamic body turned kinematic keeps its velocity
  }
}

BodyType PhysicsWorld::bodyType(BodyId body) const {
  b2Body* b = bodyFor(impl_->registry, body);
  return b ? fromBox2d(b->GetType()) : BodyType::Static;
}

void PhysicsWorld::setGravityScale(BodyId body, float scale) {
  if (b2Body* b = bodyFor(impl_->registry, body)) {
    b->SetGravityScale(scale);
    // Changing the scale does not wake a body in Box2D, so a sleeping one would go on ignoring its
    // new gravity.
    b->SetAwake(true);
  }
}

float PhysicsWorld::gravityScale(BodyId body) const {
  b2Body* b = bodyFor(impl_->registry, body);
  return b ? b->GetGravityScale() : 0.0f;
}

void PhysicsWorld::setFixedRotation(BodyId body, bool fixed) {
  // When the flag changes, Box2D stops the body's spin and recomputes its mass, so releasing the
  // rotation later does not bring the old spin back.
  if (b2Body* b = bodyFor(impl_->registry, body)) b->SetFixedRotation(fixed);
}

bool PhysicsWorld::isFixedRotation(BodyId body) const {
  b2Body* b = bodyFor(impl_->registry, body);
  return b && b->IsFixedRotation();
}

void PhysicsWorld::setEnabled(BodyId body, bool enabled) {
  if (b2Body* b = bodyFor(impl_->registry, body)) {
    b->SetEnabled(enabled);
    impl_->tracker.touchBody(body.index);
  }
}

bool PhysicsWorld::isEnabled(BodyId body) const {
  b2Body* b = bodyFor(impl_->registry, body);
  return b && b->IsEnabled();
}

void PhysicsWorld::setLayer(BodyId body, int layer) {
  BodyRecord* record = impl_->registry.find(body);
  if (!record || !validLayer(layer) || record->layer == layer) return;
  record->layer = layer;
  refilter(body.index);
}

int PhysicsWorld::layer(BodyId body) const {
  const BodyRecord* record = impl_->registry.find(body);
  return record ? record->layer : 0;
}

void PhysicsWorld::refilter(uint32_t bodySlot) {
  b2Body* b = impl_->registry.body(bodySlot).body;
  // Flags the contacts the body already has, so that Box2D puts them to the contact filter again
  // in its next step.
  for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
  // Re-placing the body makes Box2D look for new pairs at the start of the next step.
  b->SetTransform(b->GetPosition(), b->GetAngle());
  impl_->tracker.touchBody(bodySlot);
}

void PhysicsWorld::setHearsTriggers(BodyId body, bool hears) {
  BodyRecord* record = impl_->registry.find(body);
  if (!record || record->hearsTriggers == hears) return;
  impl_->registry.setHearsTriggers(body.index, hears);
  // The tracker has to look at this body's trigger pairs again, since which of them are reported
  // has just changed.
  impl_->tracker.touchBody(body.index);
}

void PhysicsWorld::setStayEvents(BodyId body, bool triggerStays, bool collisionStays) {
  if (impl_->registry.find(body)) {
    impl_->registry.setStayEvents(body.index, uint8_t((triggerStays ? kTriggerStays : 0) | (collisionStays ? kCollisionStays : 0)));
  }
}

int PhysicsWorld::step(float dt) {
  if (impl_->delivering) {
    Log::warning("PhysicsWorld::step called from a contact handler; ignored");
    return 0;
  }
  // Cleared only after the check above, so a refused call from a handler leaves the current events
  // in place.
  impl_->events.clear();
  // Written this way round so that NaN is turned away along with zero and negative times. The
  // events are already cleared, so such a call reports none.
  if (!(dt > 0)) return 0;
  impl_->accumulator += dt;
  // A little slack so that steps of exactly the fixed length are not lost to rounding.
  const double step = impl_->fixedStep;
  // With a step of 0.02 the slack is 0.000002: an accumulated 0.019999 still runs a sub-step, and
  // the -0.000001 left over is set back to zero below.
  const double slack = step * 1e-4;
  int count = 0;
  // With a step of 0.02 and a limit of 8, a dt of 0.05 runs two sub-steps and keeps 0.01 for the
  // next call. A dt of 0.5 runs eight, and the 0.34 left is then dropped, so a long stall does not
  // have to be caught up.
  while (impl_->accumulator + slack >= step && count < impl_->maxSubSteps) {
    impl_->accumulator -= step;
    subStep();
    ++count;
  }
  if (impl_->accumulator + slack >= step) impl_->accumulator = 0;  // behind by too much: drop it
  if (impl_->accumulator < 0) impl_->accumulator = 0;
  return count;
}

// Leaves the accumulator alone, so a single step by hand does not shift when step() runs its next
// sub-step.
void PhysicsWorld::stepFixed() {
  if (impl_->delivering) {
    Log::warning("PhysicsWorld::stepFixed called from a contact handler; ignored");
    return;
  }
  impl_->events.clear();
  subStep();
}

void PhysicsWorld::subStep() {
  // A pair the search hands over is a contact: the step is then not idle, whoever it woke.
  bool awake = settleStillKinematic(*impl_);
  impl_->newPairs.find(impl_->world);
  if (!stepIsIdle(impl_->world, awake)) impl_->world.Step(impl_->fixedStep, kVelocityIterations, kPositionIterations);
  // The step may have put dynamic bodies to sleep or woken them, so the cached answer no longer
  // holds.
  impl_->sleepingDynamic = -1;
  std::vector<ContactEvent> batch = impl_->tracker.finishStep(impl_->world);
  // The events list gathers all sub-steps of one step() call, while the handler must get only this
  // one's, hence the separate batch.
  impl_->events.insert(impl_->events.end(), batch.begin(), batch.end());
  if (impl_->handler) {
    // Ends delivery in a destructor so that, even if a handler throws, the queued destructions are
    // carried out and later steps are not refused.
    struct DeliveryScope {
      PhysicsWorld& world;
      explicit DeliveryScope(PhysicsWorld& w) : world(w) { world.impl_->delivering = true; }
      ~DeliveryScope() {
        world.impl_->delivering = false;
        world.flushDeferred();
      }
    } scope(*this);
    EventHandler handler = impl_->handler;  // the handler may replace itself
    for (const ContactEvent& event : batch) handler(event);
  }
}

// Colliders go before bodies, while the records of their owners still stand. If a handler destroys
// a collider and then its body, the body is marked dying, so the collider is skipped here and goes
// with the body in the second loop.
void PhysicsWorld::flushDeferred() {
  std::vector<uint32_t> colliders;
  colliders.swap(impl_->deferredColliders);
  for (uint32_t slot : colliders) {
    // A collider whose body went too is removed with the body.
    const ColliderRecord& record = impl_->registry.collider(slot);
    if (record.alive && !impl_->registry.body(record.body).dying) destroyColliderNow(slot);
  }
  std::vector<uint32_t> bodies;
  bodies.swap(impl_->deferredBodies);
  for (uint32_t slot : bodies) {
    // The check keeps a slot that is already freed from being destroyed twice.
    if (impl_->registry.body(slot).alive) destroyNow(slot);
  }
}

// The reference shows the live list, which the next step() or stepFixed() clears; copy it to keep
// the events longer.
const std::vector<ContactEvent>& PhysicsWorld::events() const { return impl_->events; }

// A handler set during delivery takes over from the next sub-step, as the running one works from a
// copy. An empty handler turns delivery off, but events are still collected.
void PhysicsWorld::setEventHandler(EventHandler handler) { impl_->handler = std::move(handler); }

}  // namespace engine
