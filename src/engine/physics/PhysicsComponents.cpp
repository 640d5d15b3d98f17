/*
 * Ties scene objects to bodies of a physics world through one table of entries sorted by object
 * key. Components register on attach and leave on detach; an entry appears with the first of them
 * and goes with the last. Each entry remembers what the world was last given, so a push can skip
 * what has not changed. A fixed step pushes, steps, pulls and then delivers queued contacts, so
 * hooks see objects already moved. Hooks may add or remove objects, which shifts the table, so
 * delivery holds handles and looks entries up again.
 */
#include "engine/physics/PhysicsComponents.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {

// Null when the component sits on no object or the engine has no physics system. Callers then skip
// the world, but setters have already stored their field, which is read when a body or collider is
// created.
PhysicsSystem* systemOf(const Component* c) {
  return c->gameObject() ? PhysicsSystem::of(c->gameObject()->engine()) : nullptr;
}

}  // namespace

// ---- Rigidbody2D

Vec2 Rigidbody2D::velocity() const {
  PhysicsSystem* s = systemOf(this);
  return s ? s->world().velocity(s->bodyOf(gameObject())) : Vec2{};
}

void Rigidbody2D::setVelocity(Vec2 v) {
  if (PhysicsSystem* s = systemOf(this)) s->world().setVelocity(s->bodyOf(gameObject()), v);
}

void Rigidbody2D::setBodyType(BodyType type) {
  // The field is stored first, so the choice survives without a body; entryFor reads it when it
  // creates one.
  bodyType = type;
  if (PhysicsSystem* s = systemOf(this)) s->world().setBodyType(s->bodyOf(gameObject()), type);
}

void Rigidbody2D::setGravityScale(float scale) {
  gravityScale = scale;
  if (PhysicsSystem* s = systemOf(this)) s->world().setGravityScale(s->bodyOf(gameObject()), scale);
}

void Rigidbody2D::onAttach() {
  if (PhysicsSystem* s = systemOf(this)) s->attachRigidbody(this);
}

void Rigidbody2D::onDetach() {
  if (PhysicsSystem* s = systemOf(this)) s->detachRigidbody(this);
}

// ---- colliders

void Collider2D::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (PhysicsSystem* s = systemOf(this)) s->refreshCollider(this);
}

void Collider2D::setTrigger(bool trigger) {
  isTrigger = trigger;
  // appliedTrigger_ is left alone here, so fieldsEdited() reports a difference and the next push
  // runs applyShape, which records the new flag.
  if (PhysicsSystem* s = systemOf(this)) s->world().setTrigger(id_, trigger);
}

void Collider2D::onAttach() {
  if (PhysicsSystem* s = systemOf(this)) s->addCollider(this);
}

void Collider2D::onActiveChanged(bool) {
  if (PhysicsSystem* s = systemOf(this)) s->refreshCollider(this);
}

void Collider2D::onDetach() {
  if (PhysicsSystem* s = systemOf(this)) s->removeCollider(this);
}

void CircleCollider2D::setRadius(float r) {
  radius = r;
  lastScale_ = {0, 0, 0};
  if (PhysicsSystem* s = systemOf(this)) s->refreshCollider(this);
}

void BoxCollider2D::setSize(Vec2 sz) {
  size = sz;
  lastScale_ = {0, 0, 0};
  if (PhysicsSystem* s = systemOf(this)) s->refreshCollider(this);
}

// ---- system

PhysicsSystem::PhysicsSystem(Engine& engine) : engine_(engine) {
  world_.setFixedStep(engine.time().fixedDeltaTime);
  // Contacts are only queued while the world steps; fixedStep delivers them once the objects have
  // their new transforms.
  world_.setEventHandler([this](const ContactEvent& e) { pending_.push_back(e); });
}

PhysicsSystem::~PhysicsSystem() = default;

// The generation fills the upper 32 bits, so an object that reuses an index gets another key.
// Index 5 with generation 2 gives 2 * 4294967296 + 5 = 8589934597.
uint64_t PhysicsSystem::keyOf(const GameObject* o) {
  auto id = o->objectId();
  return (static_cast<uint64_t>(id.generation) << 32) | id.index;
}

// Finds the object's entry, or creates entry and body together when asked. The pointer holds until
// an entry is added or erased, so it must not be kept across either.
PhysicsSystem::BodyEntry* PhysicsSystem::entryFor(GameObject* o, bool create) {
  uint64_t key = keyOf(o);
  auto at = slotFor(key);
  if (at != bodies_.end() && at->first == key) return &at->second;
  if (!create) return nullptr;
  BodyEntry e;
  e.object = Handle<GameObject>(o);
  BodyDef def;
  def.type = BodyType::Kinematic;
  // Looked up here because a collider may be the first to ask for the entry; the body then starts
  // with the right type instead of kinematic.
  if (auto* rb = o->getComponent<Rigidbody2D>()) {
    e.rigidbody = rb;
    def.type = rb->bodyType;
    def.gravityScale = rb->gravityScale;
    def.fixedRotation = rb->fixedRotation;
  }
  Vec3 p = o->position();
  def.position = {p.x, p.y};
  def.rotation = o->rotation();
  def.layer = o->layer();
  def.enabled = o->activeInHierarchy();
  def.hearsTriggers = (o->contactHooks() & kHearsTriggers) != 0;
  e.hooksSeen = o->componentsAdded();
  e.body = world_.createBody(key, def);
  // Recording what the body was created with keeps the first push from sending the same values
  // again.
  e.lastPosition = p;
  e.lastRotation = def.rotation;
  e.lastLayer = def.layer;
  e.lastType = def.type;
  e.lastGravity = def.gravityScale;
  // Inserting at the lower bound keeps the array sorted: with keys 3, 7 and 9, key 8 goes in
  // before 9.
  return &bodies_.emplace(at, key, std::move(e))->second;
}

void PhysicsSystem::dropIfEmpty(uint64_t key) {
  auto it = slotFor(key);
  if (it == bodies_.end() || it->first != key) return;
  // Colliders and a rigidbody each keep the body alive on their own, so it goes only when both are
  // absent.
  if (!it->second.colliders.empty() || it->second.rigidbody) return;
  world_.destroyBody(it->second.body);
  bodies_.erase(it);
}

// May return the end or an entry with a larger key, so callers must compare the key before using
// the result as a match.
std::vector<std::pair<uint64_t, PhysicsSystem::BodyEntry>>::iterator PhysicsSystem::slotFor(uint64_t key) {
  return std::lower_bound(bodies_.begin(), bodies_.end(), key,
                          [](const std::pair<uint64_t, BodyEntry>& entry, uint64_t k) { return entry.first < k; });
}

PhysicsSystem::BodyEntry* PhysicsSystem::find(uint64_t key) {
  auto it = slotFor(key);
  return it != bodies_.end() && it->first == key ? &it->second : nullptr;
}

const PhysicsSystem::BodyEntry* PhysicsSystem::find(uint64_t key) const {
  return const_cast<PhysicsSystem*>(this)->find(key);
}

BodyId PhysicsSystem::bodyOf(const GameObject* o) const {
  const BodyEntry* e = find(keyOf(o));
  return e ? e->body : BodyId{};
}

// Sends offset, size and trigger flag to the world and records the unscaled fields and the scale
// used, which is what fieldsEdited() and the next push compare against.
void PhysicsSystem::applyShape(Collider2D* c) {
  GameObject* o = c->gameObject();
  Vec3 s = o->lossyScale();
  c->lastScale_ = s;
  c->appliedOffset_ = c->offset;
  c->appliedSize_ = c->isCircle() ? Vec2{static_cast<CircleCollider2D*>(c)->radius, 0} : static_cast<BoxCollider2D*>(c)->size;
  if (c->appliedTrigger_ != c->isTrigger) {
    c->appliedTrigger_ = c->isTrigger;
    world_.setTrigger(c->id_, c->isTrigger);
  }
  // A circle cannot become an ellipse, so the larger absolute scale counts: radius 0.5 under scale
  // (2, -3) becomes 1.5. The offset keeps its signs and mirrors with the object, so (1, 1) becomes
  // (2, -3).
  float k = std::max(std::fabs(s.x), std::fabs(s.y));
  Vec2 offset{c->offset.x * s.x, c->offset.y * s.y};
  if (c->isCircle()) {
    float r = static_cast<CircleCollider2D*>(c)->radius * k;
    world_.setCircle(c->id_, offset, std::max(r, 1e-4f));
  } else {
    Vec2 size = static_cast<BoxCollider2D*>(c)->size;
    // Absolute values undo mirroring and the floor prevents a zero extent: size (1, 2) under scale
    // (-2, 0) becomes (2, 0.0001).
    world_.setBox(c->id_, offset, {std::max(std::fabs(size.x * s.x), 1e-4f), std::max(std::fabs(size.y * s.y), 1e-4f)},
                  0);
  }
}

void PhysicsSystem::addCollider(Collider2D* c) {
  GameObject* o = c->gameObject();
  BodyEntry* e = entryFor(o, true);
  ColliderDef def;
  def.isTrigger = c->isTrigger;
  def.enabled = c->enabled_ && o->activeInHierarchy();
  Vec3 s = o->lossyScale();
  float k = std::max(std::fabs(s.x), std::fabs(s.y));
  def.offset = {c->offset.x * s.x, c->offset.y * s.y};
  if (c->isCircle()) {
    def.radius = std::max(static_cast<CircleCollider2D*>(c)->radius * k, 1e-4f);
    c->id_ = world_.addCircle(e->body, def);
  } else {
    Vec2 size = static_cast<BoxCollider2D*>(c)->size;
    def.size = {std::max(std::fabs(size.x * s.x), 1e-4f), std::max(std::fabs(size.y * s.y), 1e-4f)};
    c->id_ = world_.addBox(e->body, def);
  }
  // These copies must match the shape just created, or the next push would take the collider for
  // edited and apply it again.
  c->lastScale_ = s;
  c->appliedOffset_ = c->offset;
  c->appliedSize_ = c->isCircle() ? Vec2{static_cast<CircleCollider2D*>(c)->radius, 0} : static_cast<BoxCollider2D*>(c)->size;
  c->appliedTrigger_ = c->isTrigger;
  e->colliders.push_back(c);
}

void PhysicsSystem::removeCollider(Collider2D* c) {
  GameObject* o = c->gameObject();
  BodyEntry* e = entryFor(o, false);
  if (!e) return;
  world_.destroyCollider(c->id_);
  c->id_ = {};
  // The collider must leave the list before dropIfEmpty looks at it, or the body would outlive its
  // last collider. After that call e may no longer point at this entry.
  std::erase(e->colliders, c);
  dropIfEmpty(keyOf(o));
}

void PhysicsSystem::refreshCollider(Collider2D* c) {
  // An unregistered collider has nothing to refresh; addCollider reads its current fields when it
  // registers.
  if (!world_.isValid(c->id_)) return;
  GameObject* o = c->gameObject();
  world_.setColliderEnabled(c->id_, c->enabled_ && o->activeInHierarchy() && !o->isDestroying());
  if (BodyEntry* e = entryFor(o, false)) {
    world_.setEnabled(e->body, o->activeInHierarchy());
    // Marks the cached flag unknown, so bodyEnabled asks the world again instead of trusting a
    // value from before this change.
    e->enabledSeen = -1;
  }
  applyShape(c);
}

void PhysicsSystem::attachRigidbody(Rigidbody2D* rb) {
  // Colliders attached earlier may already have made a kinematic body. That body is kept and
  // switched over, so its colliders stay registered.
  BodyEntry* e = entryFor(rb->gameObject(), true);
  e->rigidbody = rb;
  world_.setBodyType(e->body, e->lastType = rb->bodyType);
  world_.setGravityScale(e->body, e->lastGravity = rb->gravityScale);
  world_.setFixedRotation(e->body, rb->fixedRotation);
  e->fixedSeen = -1;
}

void PhysicsSystem::detachRigidbody(Rigidbody2D* rb) {
  GameObject* o = rb->gameObject();
  BodyEntry* e = entryFor(o, false);
  if (!e) return;
  e->rigidbody = nullptr;
  // Without a rigidbody the body follows its object again, provided colliders still hold the
  // entry.
  world_.setBodyType(e->body, e->lastType = BodyType::Kinematic);
  dropIfEmpty(keyOf(o));
}

void PhysicsSystem::pushTransforms() {
  // Pointers left from an earlier push may be stale, since entries move when bodies come or go.
  pulled_.clear();
  for (auto& [key, e] : bodies_) {
    GameObject* o = e.object.get();
    if (!o) continue;
    // An added component may listen for Stay, so both kinds are switched on again until tellStay
    // learns otherwise.
    if (e.deafStays && o->componentsAdded() != e.componentsSeen) setDeafStays(e, 0);
    if (o->componentsAdded() != e.hooksSeen) {
      e.hooksSeen = o->componentsAdded();
      world_.setHearsTriggers(e.body, (o->contactHooks() & kHearsTriggers) != 0);
    }
    bool active = o->activeInHierarchy() && !o->isDestroying();
    if (bodyEnabled(e) != active) {
      world_.setEnabled(e.body, active);
      e.enabledSeen = -1;
    }
    // A disabled body keeps where it was; it follows its object again once enabled.
    if (!active) continue;
    if (o->layer() != e.lastLayer) {
      e.lastLayer = o->layer();
      world_.setLayer(e.body, e.lastLayer);
    }
    // An unchanged stamp means an unchanged world transform (and scale): nothing to read again.
    uint64_t stamp = o->worldTransformStamp();
    bool rescaled = stamp != e.scaleStamp;
    if (rescaled) {
      e.scale = o->lossyScale();
      e.scaleStamp = stamp;
    }
    // Must come before the Dynamic test below: a type changed by writing the field then counts in
    // this same step.
    if (e.rigidbody) syncRigidbody(e);
    for (Collider2D* c : e.colliders) {
      // A collider's scale is what the world holds unless the object's stamp moved since.
      if ((rescaled && !(e.scale == c->lastScale_)) || c->fieldsEdited()) applyShape(c);
    }
    // Comes before the stamp check because a dynamic body must be read back even when no code
    // moved its object. The pointer holds because this loop neither adds nor erases entries.
    if (e.rigidbody && e.lastType == BodyType::Dynamic) pulled_.push_back(&e);
    if (stamp == e.lastStamp) continue;
    // Bodies follow objects that code moved (for dynamic bodies too: a ball placed by a tween).
    Vec3 p = o->position();
    float r = o->rotation();
    // The stamp also moves when only the scale changed; comparing the values avoids placing a body
    // that has not moved.
    if (!(p == e.lastPosition) || r != e.lastRotation) {
      world_.setTransform(e.body, {p.x, p.y}, r);
      e.lastPosition = p;
      e.lastRotation = r;
    }
    e.lastStamp = stamp;
  }
}

// Catches fields written directly as well as through the setters, by comparing them with what was
// last sent.
void PhysicsSystem::syncRigidbody(BodyEntry& e) {
  Rigidbody2D* rb = e.rigidbody;
  if (rb->bodyType != e.lastType) world_.setBodyType(e.body, e.lastType = rb->bodyType);
  if (rb->gravityScale != e.lastGravity) world_.setGravityScale(e.body, e.lastGravity = rb->gravityScale);
  // Asks the world once and caches the answer; -1 means unknown, and the write below sets it back
  // to that.
  if (e.fixedSeen < 0) e.fixedSeen = world_.isFixedRotation(e.body);
  if (rb->fixedRotation != (e.fixedSeen != 0)) {
    world_.setFixedRotation(e.body, rb->fixedRotation);
    e.fixedSeen = -1;
  }
}

bool PhysicsSystem::bodyEnabled(BodyEntry& e) {
  if (e.enabledSeen < 0) e.enabledSeen = world_.isEnabled(e.body);
  return e.enabledSeen != 0;
}

void PhysicsSystem::sync() const {
  auto* self = const_cast<PhysicsSystem*>(this);
  self->pushTransforms();
  // No step follows a plain sync, so nothing will be pulled and the entry pointers are not left
  // behind.
  self->pulled_.clear();
}

void PhysicsSystem::pullTransforms() {
  // Only dynamic bodies move in a step; the rest keep what the push before it gave them.
  for (BodyEntry* e : pulled_) {
    GameObject* o = e->object.get();
    if (!o) continue;
    Vec2 p = world_.position(e->body);
    Vec3 cur = o->position();
    // Physics is two-dimensional, so the object keeps its own z.
    o->setPosition({p.x, p.y, cur.z});
    if (!e->rigidbody->fixedRotation) o->setRotation(world_.rotation(e->body));
    engine_.markDirty();
    // Read back from the object after the write, so the next push finds an equal stamp and does
    // not take the physics motion for a move made by code.
    e->lastPosition = o->position();
    e->lastRotation = o->rotation();
    e->lastStamp = o->worldTransformStamp();
  }
  pulled_.clear();
}

// The argument is unused: the step length was handed to the world in the constructor.
void PhysicsSystem::fixedStep(float) {
  pushTransforms();
  pending_.clear();
  world_.stepFixed();
  pullTransforms();
  std::vector<ContactEvent> events;
  // Taken into a local list so that contacts queued while hooks run cannot change the list being
  // walked.
  events.swap(pending_);
  for (const ContactEvent& e : events) deliver(e);
}

namespace {

// Gives null when the object no longer has that collider. The type check comes first because the
// cast is valid only for the two collider types.
Collider2D* colliderOn(GameObject* o, ColliderId id) {
  for (auto& c : o->components()) {
    if (c->typeId() != typeIdOf<CircleCollider2D>() && c->typeId() != typeIdOf<BoxCollider2D>()) continue;
    auto* col = static_cast<Collider2D*>(c.get());
    if (col->colliderId() == id) return col;
  }
  return nullptr;
}

void tell(GameObject* self, const Contact& contact, ContactKind kind, bool trigger) {
  // Gathered before the first hook runs, so a behaviour added by a hook is not told of this
  // contact.
  std::vector<Behaviour*> behaviours;
  for (auto& c : self->components())
    if (c->isBehaviour()) behaviours.push_back(static_cast<Behaviour*>(c.get()));
  Handle<GameObject> keep(self);
  for (Behaviour* b : behaviours) {
    // Checked before each hook, since the previous one may have destroyed or deactivated the
    // object; the remaining behaviours then hear nothing.
    if (!keep || !self->activeInHierarchy()) return;
    if (trigger) {
      if (kind == ContactKind::Begin) b->onTriggerEnter(contact);
      else if (kind == ContactKind::Stay) b->onTriggerStay(contact);
      else b->onTriggerExit(contact);
    } else {
      if (kind == ContactKind::Begin) b->onCollisionEnter(contact);
      else if (kind == ContactKind::Stay) b->onCollisionStay(contact);
      else b->onCollisionExit(contact);
    }
  }
}

}  // namespace

void PhysicsSystem::setDeafStays(BodyEntry& e, uint8_t deaf) {
  e.deafStays = deaf;
  // The world takes the kinds that are wanted, so the bits are inverted: deaf = 1 turns trigger
  // Stays off and leaves collision Stays on.
  world_.setStayEvents(e.body, (deaf & kTriggerStay) == 0, (deaf & kCollisionStay) == 0);
}

// Delivers a Stay and then learns whether anyone listens. If all behaviours ignore this kind, the
// body is marked deaf to it and the world is told to stop asking for it.
void PhysicsSystem::tellStay(uint64_t key, const Contact& contact, bool trigger) {
  BodyEntry* e = find(key);
  if (!e) return;
  GameObject* o = e->object.get();
  if (!o || !o->activeInHierarchy()) return;
  uint8_t kind = trigger ? kTriggerStay : kCollisionStay;
  uint32_t added = o->componentsAdded();
  // Sending a Stay to behaviours that all ignore it does nothing.
  if ((e->deafStays & kind) && added == e->componentsSeen) return;
  Handle<GameObject> keep(o);
  tell(o, contact, ContactKind::Stay, trigger);
  // If a hook destroyed the object or added a component, the answers below would not describe the
  // set that was told, so nothing is learnt.
  if (!keep || o->componentsAdded() != added) return;
  for (auto& c : o->components()) {
    if (!c->isBehaviour()) continue;
    auto* b = static_cast<Behaviour*>(c.get());
    if (!(trigger ? b->ignoresTriggerStay() : b->ignoresCollisionStay())) return;
  }
  e = find(key);  // the hooks may have added or dropped bodies
  if (!e) return;
  // Earlier bits count only for the same component count. With trigger Stay (1) known and
  // collision Stay (2) just learnt, the result is 3; after an added component it is 2.
  uint8_t deaf = added == e->componentsSeen ? e->deafStays : 0;
  e->componentsSeen = added;
  setDeafStays(*e, deaf | kind);
}

void PhysicsSystem::deliver(const ContactEvent& e) {
  const BodyEntry* entryA = find(e.userA);
  const BodyEntry* entryB = find(e.userB);
  if (!entryA || !entryB) return;
  // Handles are copied out because a hook may add or erase entries, which would leave entryA and
  // entryB dangling.
  Handle<GameObject> a = entryA->object, b = entryB->object;
  GameObject* oa = a.get();
  GameObject* ob = b.get();
  if (!oa || !ob) return;
  Collider2D* ca = colliderOn(oa, e.colliderA);
  Collider2D* cb = colliderOn(ob, e.colliderB);
  // Each side is given the other object, the other collider and then its own. A trigger pair
  // passes the other side's centre in place of a contact point.
  Contact forA{b, Handle<Component>(cb), Handle<Component>(ca), e.isTrigger ? e.centerB : e.point};
  Contact forB{a, Handle<Component>(ca), Handle<Component>(cb), e.isTrigger ? e.centerA : e.point};
  if (e.kind == ContactKind::Stay) {
    tellStay(e.userA, forA, e.isTrigger);
    // Looked up again because the hooks of the first object may have destroyed the second.
    if (b.get()) tellStay(e.userB, forB, e.isTrigger);
    return;
  }
  bool endEvent = e.kind == ContactKind::End;
  if (endEvent || oa->activeInHierarchy()) tell(oa, forA, e.kind, e.isTrigger);
  if (GameObject* ob2 = b.get(); ob2 && (endEvent || ob2->activeInHierarchy())) tell(ob2, forB, e.kind, e.isTrigger);
}

std::vector<Collider2D*> PhysicsSystem::overlapCircleAll(Vec2 center, float radius, uint32_t layerMask) const {
  // Outside a HeldSync the flag stays false and each query syncs. Inside one, three queries in a
  // row sync once, at the first.
  if (held_ == 0 || !heldSynced_) {
    sync();
    heldSynced_ = held_ > 0;
  }
  std::vector<Collider2D*> out;
  for (const OverlapHit& hit : world_.overlapCircle(center, radius, layerMask)) {
    const BodyEntry* e = find(hit.userId);
    if (!e) continue;
    GameObject* o = e->object.get();
    if (!o || !o->activeInHierarchy() || o->isDestroying()) continue;
    if (Collider2D* c = colliderOn(o, hit.collider)) out.push_back(c);
  }
  return out;
}

Collider2D* PhysicsSystem::overlapCircle(Vec2 center, float radius, uint32_t layerMask) const {
  // Which collider comes first follows the order in which the world reports its hits, not the
  // distance from the centre.
  auto all = overlapCircleAll(center, radius, layerMask);
  return all.empty() ? nullptr : all.front();
}

}  // namespace engine
