#pragma once
// Physics as scene-object components. An object with colliders gets one body in the scene's
// PhysicsWorld: the type of its Rigidbody2D, or a kinematic body that follows the object's transform
// when it has none. The body's layer is the object's layer. Each fixed step the system pushes
// transforms of non-dynamic bodies into the world, steps it, pulls dynamic bodies back into their
// objects, and then delivers the step's contacts to the behaviours of both objects
// (onCollisionEnter/Stay/Exit, onTriggerEnter/Stay/Exit). As in the usual engines, contact hooks
// reach disabled behaviours too; objects that are inactive or gone get nothing. An object none of
// whose behaviours listens for a kind of Stay (found at its first one) is sent no more of that kind
// until a component is added to it. An object none of whose components has a trigger hook is not
// told of trigger pairs with others like it when neither body is dynamic: physics does not follow
// those pairs at all.
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Contact.h"
#include "engine/core/Engine.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

class PhysicsSystem;

// A dynamic, kinematic or static body for its object.
class Rigidbody2D : public Component {
 public:
  BodyType bodyType = BodyType::Dynamic;
  float gravityScale = 1;
  bool fixedRotation = false;

  // Velocity in world units per second.
  Vec2 velocity() const;
  void setVelocity(Vec2 v);
  // Changes the body type (e.g. a ball that starts to fall).
  void setBodyType(BodyType type);
  void setGravityScale(float scale);

 protected:
  void onAttach() override;
  void onDetach() override;
};

// Common part of circle and box colliders. Sizes are in the object's own units (scaled with it).
class Collider2D : public Component {
 public:
  Vec2 offset;
  bool isTrigger = false;

  // A disabled collider has no contacts and is not found by queries.
  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  // Changes trigger mode at run time.
  void setTrigger(bool trigger);
  // The id in the physics world (invalid while not registered).
  ColliderId colliderId() const { return id_; }
  // True for circles.
  virtual bool isCircle() const = 0;
  // True when the offset, size or trigger flag differs from what the world holds.
  bool fieldsEdited() const {
    return sizeField_[0] != appliedSize_.x || (sizeFloats_ == 2 && sizeField_[1] != appliedSize_.y) ||
           !(offset == appliedOffset_) || isTrigger != appliedTrigger_;
  }

 protected:
  friend class PhysicsSystem;
  void onAttach() override;
  void onActiveChanged(bool active) override;
  void onDetach() override;
  bool enabled_ = true;
  ColliderId id_{};
  // What the world holds now; compared with the fields before each step and each query.
  Vec3 lastScale_{0, 0, 0};
  Vec2 appliedOffset_{};
  Vec2 appliedSize_{};
  bool appliedTrigger_ = false;
  const float* sizeField_ = nullptr;  // the radius, or the box size's two floats
  int sizeFloats_ = 0;
};

class CircleCollider2D : public Collider2D {
 public:
  float radius = 0.5f;
  CircleCollider2D() {
    sizeField_ = &radius;
    sizeFloats_ = 1;
  }
  bool isCircle() const override { return true; }
  // Changes the radius (own units) at run time.
  void setRadius(float r);
};

class BoxCollider2D : public Collider2D {
 public:
  Vec2 size{1, 1};
  BoxCollider2D() {
    sizeField_ = &size.x;
    sizeFloats_ = 2;
  }
  bool isCircle() const override { return false; }
  // Changes the size (own units) at run time.
  void setSize(Vec2 s);
};

// The engine system that owns the physics world of the running game.
class PhysicsSystem : public System {
 public:
  explicit PhysicsSystem(Engine& engine);
  ~PhysicsSystem() override;

  PhysicsWorld& world() { return world_; }
  // The physics system of an engine, or null when it has none.
  static PhysicsSystem* of(Engine& engine) { return engine.system<PhysicsSystem>(); }

  // Brings the world up to date with every object's transform, layer and collider fields (done
  // before each step and each query; fields may be changed freely after addComponent).
  void sync() const;
  // Colliders on the given layers overlapping a circle (world units), active objects only.
  std::vector<Collider2D*> overlapCircleAll(Vec2 center, float radius, uint32_t layerMask) const;
  // The first of overlapCircleAll, or null.
  Collider2D* overlapCircle(Vec2 center, float radius, uint32_t layerMask) const;

  // While one lives, queries bring the world up to date only at the first of them: for a run of
  // queries between which nothing moves, changes, appears or goes (its maker vouches for that).
  class HeldSync {
   public:
    explicit HeldSync(const PhysicsSystem& system) : system_(system) {
      if (system_.held_++ == 0) system_.heldSynced_ = false;
    }
    ~HeldSync() { --system_.held_; }
    HeldSync(const HeldSync&) = delete;
    HeldSync& operator=(const HeldSync&) = delete;

   private:
    const PhysicsSystem& system_;
  };

  void fixedStep(float dt) override;

  // ---- used by the components
  void addCollider(Collider2D* c);
  void removeCollider(Collider2D* c);
  void refreshCollider(Collider2D* c);
  void attachRigidbody(Rigidbody2D* rb);
  void detachRigidbody(Rigidbody2D* rb);
  BodyId bodyOf(const GameObject* o) const;

 private:
  struct BodyEntry {
    Handle<GameObject> object;
    BodyId body;
    Rigidbody2D* rigidbody = nullptr;
    std::vector<Collider2D*> colliders;
    Vec3 lastPosition{1e30f, 0, 0};
    float lastRotation = 1e30f;
    uint64_t lastStamp = 0;        // the object's world transform stamp lastPosition/lastRotation were read at
    Vec3 scale{};                  // the object's lossy scale, read at scaleStamp
    uint64_t scaleStamp = 0;
    int lastLayer = -1;
    BodyType lastType = BodyType::Kinematic;
    float lastGravity = 1;
    uint8_t deafStays = 0;         // Stay kinds (kTriggerStay, kCollisionStay) no behaviour hears
    uint32_t componentsSeen = 0;   // the object's componentsAdded() when deafStays was learnt
    uint32_t hooksSeen = 0;        // the object's componentsAdded() when its contact hooks were read
    int8_t enabledSeen = -1;       // the body's enabled flag as last read from the world; -1 after a change
    int8_t fixedSeen = -1;         // the same for its fixed rotation
  };
  static constexpr uint8_t kTriggerStay = 1;
  static constexpr uint8_t kCollisionStay = 2;
  void tellStay(uint64_t key, const Contact& contact, bool trigger);
  void setDeafStays(BodyEntry& e, uint8_t deaf);
  // Brings the body's type, gravity and rotation lock up to its Rigidbody2D's fields.
  void syncRigidbody(BodyEntry& e);
  // The world's enabled flag of the body (read once per change: only this system sets it).
  bool bodyEnabled(BodyEntry& e);
  static uint64_t keyOf(const GameObject* o);
  BodyEntry* entryFor(GameObject* o, bool create);
  // The first entry whose key is not below key.
  std::vector<std::pair<uint64_t, BodyEntry>>::iterator slotFor(uint64_t key);
  // The entry of a key, or null.
  BodyEntry* find(uint64_t key);
  const BodyEntry* find(uint64_t key) const;
  void dropIfEmpty(uint64_t key);
  void applyShape(Collider2D* c);
  void pushTransforms();
  void pullTransforms();
  void deliver(const ContactEvent& e);

  Engine& engine_;
  PhysicsWorld world_;
  // Walked in key order, never in hash order: the order bodies are enabled, reshaped and moved in is
  // the order the physics world files them in, which decides its contacts; in hash buckets that
  // order would follow how many objects the screens happen to hold (a badge on a closed dialog).
  // Kept sorted in one array: each step walks them all, and bodies come and go far less often.
  // Entries move when one comes or goes: nothing holds one across that (pulled_ lives within a step).
  std::vector<std::pair<uint64_t, BodyEntry>> bodies_;
  std::vector<ContactEvent> pending_;
  std::vector<BodyEntry*> pulled_;  // the enabled dynamic bodies of the last push, read back after the step
  mutable int held_ = 0;             // HeldSync scopes alive
  mutable bool heldSynced_ = false;  // a query synced since the outermost of them began
};

}  // namespace engine
