#pragma once
// The 2D physics world of a scene: bodies owned by scene objects (named by an opaque user id),
// circle and box colliders, layers with a collision matrix, overlap queries and contact events.
// Time advances in fixed sub-steps; contact events of a sub-step are handed out after it, never
// from inside the physics engine. World units; rotations in degrees, counter-clockwise positive.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/physics/PhysicsTypes.h"

namespace engine {

class PhysicsWorld {
 public:
  using EventHandler = std::function<void(const ContactEvent&)>;

  // Default sub-step: 50 per second.
  static constexpr float kDefaultFixedStep = 0.02f;
  // Default gravity, world units per second squared.
  static constexpr Vec2 kDefaultGravity{0.0f, -9.81f};

  // An empty world.
  explicit PhysicsWorld(Vec2 gravity = kDefaultGravity);
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // Gravity applied to dynamic bodies (times their gravity scale).
  void setGravity(Vec2 gravity);
  Vec2 gravity() const;
  // Length of one sub-step in seconds (ignored unless > 0).
  void setFixedStep(float seconds);
  float fixedStep() const;
  // Most sub-steps one step() may run; time beyond that is dropped (at least 1).
  void setMaxSubSteps(int count);
  // Whether bodies on layers a and b collide and see each other's triggers (default: all do).
  void setLayerCollision(int a, int b, bool collide);
  bool layersCollide(int a, int b) const;

  // Creates a body for the owner userId; its colliders are added with addCircle/addBox.
  BodyId createBody(uint64_t userId, const BodyDef& def);
  // Destroys a body and its colliders. During event delivery the body reads as invalid at once and
  // is removed when delivery ends. Touching pairs report End at the next step.
  void destroyBody(BodyId body);
  // True while the body exists.
  bool isValid(BodyId body) const;
  // The owner given at creation; 0 for an invalid id.
  uint64_t userId(BodyId body) const;

  // Moves the body at once (position in world units, rotation in degrees), waking it unless being
  // awake could change nothing (a still kinematic body with triggers only, no contacts, no sleepers).
  void setTransform(BodyId body, Vec2 position, float rotation);
  // Moves the body, keeping its rotation.
  void setPosition(BodyId body, Vec2 position);
  // Turns the body, keeping its position.
  void setRotation(BodyId body, float rotation);
  // Position of the body origin.
  Vec2 position(BodyId body) const;
  // Rotation in degrees (not wrapped: a body that turned twice reads 720).
  float rotation(BodyId body) const;
  // Linear velocity, world units per second.
  void setVelocity(BodyId body, Vec2 velocity);
  Vec2 velocity(BodyId body) const;
  // Angular velocity, degrees per second, counter-clockwise positive.
  void setAngularVelocity(BodyId body, float degreesPerSecond);
  float angularVelocity(BodyId body) const;
  // Static, kinematic or dynamic.
  void setBodyType(BodyId body, BodyType type);
  BodyType bodyType(BodyId body) const;
  // Multiplier of the world's gravity for this body.
  void setGravityScale(BodyId body, float scale);
  float gravityScale(BodyId body) const;
  // True keeps the body from turning.
  void setFixedRotation(BodyId body, bool fixed);
  bool isFixedRotation(BodyId body) const;
  // A disabled body takes no part in the simulation, contacts or queries.
  void setEnabled(BodyId body, bool enabled);
  bool isEnabled(BodyId body) const;
  // Which Stay events the body's pairs report (both kinds by default). A pair reports Stay while
  // either of its bodies asks for that kind (trigger or solid); Begin and End are always reported.
  void setStayEvents(BodyId body, bool triggerStays, bool collisionStays);
  // Whether the body hears triggers (default: yes). The overlap pass reports only trigger pairs with
  // a body that hears them; a body that starts to hear has its pairs found afresh at the next step,
  // those it is in then beginning as if just met.
  void setHearsTriggers(BodyId body, bool hears);
  // The body's layer (0..31; out-of-range values are ignored).
  void setLayer(BodyId body, int layer);
  int layer(BodyId body) const;

  // Adds a circle collider (def.offset, def.radius) to the body; invalid id on an invalid body.
  ColliderId addCircle(BodyId body, const ColliderDef& def);
  // Adds a box collider (def.offset, def.size, def.angle) to the body; invalid id on an invalid body.
  ColliderId addBox(BodyId body, const ColliderDef& def);
  // Removes a collider (deferred like destroyBody during event delivery).
  void destroyCollider(ColliderId collider);
  // True while the collider exists.
  bool isValid(ColliderId collider) const;
  // The body a collider belongs to.
  BodyId bodyOf(ColliderId collider) const;
  // The colliders of a body, in creation order.
  std::vector<ColliderId> colliders(BodyId body) const;
  // A disabled collider has no contacts and is not found by queries; touching pairs End next step.
  void setColliderEnabled(ColliderId collider, bool enabled);
  bool isColliderEnabled(ColliderId collider) const;
  // A trigger reports contacts but does not push.
  void setTrigger(ColliderId collider, bool trigger);
  bool isTrigger(ColliderId collider) const;
  // Reshapes a circle collider in place (contacts carry on). Ignored on a box.
  void setCircle(ColliderId collider, Vec2 offset, float radius);
  // Reshapes a box collider in place (contacts carry on). Ignored on a circle.
  void setBox(ColliderId collider, Vec2 offset, Vec2 size, float angle);

  // Advances time by dt: runs as many fixed sub-steps as the accumulated time allows (up to the
  // sub-step limit), handing each sub-step's events to the handler right after it. Returns the
  // number of sub-steps run.
  int step(float dt);
  // Runs exactly one fixed sub-step and hands out its events.
  void stepFixed();
  // Every event of the last step() or stepFixed() call, in order.
  const std::vector<ContactEvent>& events() const;
  // Called once per event after each sub-step. It may create, change and destroy bodies.
  void setEventHandler(EventHandler handler);

  // Colliders on bodies whose layer is in layerMask that overlap the circle, ordered by collider
  // id. Triggers are included unless includeTriggers is false; disabled colliders never are.
  std::vector<OverlapHit> overlapCircle(Vec2 center, float radius, uint32_t layerMask,
                                        bool includeTriggers = true) const;

  struct Impl;

 private:
  void subStep();
  void flushDeferred();
  void destroyNow(uint32_t bodySlot);
  void destroyColliderNow(uint32_t colliderSlot);
  void refilter(uint32_t bodySlot);

  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
