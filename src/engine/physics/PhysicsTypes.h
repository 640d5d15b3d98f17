#pragma once
// The value types of the physics world: ids, body and collider settings, contact events, query hits.
// Positions are world units; rotations are degrees about z, counter-clockwise positive.
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

// Number of physics layers; layers are 0 .. kLayerCount - 1.
constexpr int kLayerCount = 32;
// A layer mask with every layer set.
constexpr uint32_t kAllLayers = 0xffffffffu;
// The mask bit of one layer.
constexpr uint32_t layerBit(int layer) { return layer >= 0 && layer < kLayerCount ? 1u << layer : 0u; }

// A body in a PhysicsWorld. Reads as invalid once the body is destroyed, even if its slot is reused.
struct BodyId {
  uint32_t index = 0;
  uint32_t generation = 0;  // 0: never valid
  constexpr bool operator==(const BodyId&) const = default;
  constexpr auto operator<=>(const BodyId&) const = default;
};

// A collider (shape) on a body. Reads as invalid once the collider or its body is destroyed.
struct ColliderId {
  uint32_t index = 0;
  uint32_t generation = 0;  // 0: never valid
  constexpr bool operator==(const ColliderId&) const = default;
  constexpr auto operator<=>(const ColliderId&) const = default;
};

enum class BodyType { Static, Kinematic, Dynamic };

// How a body starts out.
struct BodyDef {
  BodyType type = BodyType::Static;
  Vec2 position;
  float rotation = 0;         // degrees, counter-clockwise positive
  Vec2 velocity;
  float angularVelocity = 0;  // degrees per second, counter-clockwise positive
  float gravityScale = 1;
  float linearDamping = 0;
  float angularDamping = 0;
  bool fixedRotation = false;
  bool bullet = false;        // continuous collision against other moving bodies
  bool enabled = true;
  int layer = 0;
  bool hearsTriggers = true;  // false: trigger pairs with bodies that do not hear them either go unreported
};

// A circle (radius) or box (size, angle) on a body, placed at offset in the body's own frame.
struct ColliderDef {
  Vec2 offset;
  float radius = 0.5f;  // circles
  Vec2 size{1, 1};      // boxes: full width and height
  float angle = 0;      // boxes: degrees relative to the body
  bool isTrigger = false;
  bool enabled = true;
  float density = 1;
  float friction = 0.4f;
  float restitution = 0;
};

enum class ContactKind { Begin, Stay, End };

// One contact change or continuation between two colliders during a physics step. A and B are
// ordered by collider id, so a pair always reports the same way round.
struct ContactEvent {
  ContactKind kind = ContactKind::Begin;
  uint64_t userA = 0;
  uint64_t userB = 0;
  BodyId bodyA;
  BodyId bodyB;
  ColliderId colliderA;
  ColliderId colliderB;
  bool isTrigger = false;  // at least one of the two colliders is a trigger
  Vec2 point;              // solid: a contact point; trigger: centre of the solid one (B if both)
  Vec2 centerA;            // world centre of collider A
  Vec2 centerB;            // world centre of collider B
};

// One collider found by a query.
struct OverlapHit {
  uint64_t userId = 0;
  BodyId body;
  ColliderId collider;
  constexpr bool operator==(const OverlapHit&) const = default;
};

// Degrees (engine, counter-clockwise) to radians (physics, counter-clockwise).
constexpr float degreesToPhysics(float degrees) { return degrees * kDegToRad; }
// Radians (physics) to degrees (engine).
constexpr float physicsToDegrees(float radians) { return radians * kRadToDeg; }

}  // namespace engine
