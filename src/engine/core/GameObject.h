#pragma once
// Scene objects: name, tag, layer, active flag, parent and children, transform and components.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ContactHooks.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {

class Engine;
class Scene;
class Behaviour;

class GameObject : public Object {
 public:
  ~GameObject() override;

  // ---- identity
  const std::string& name() const { return name_; }
  void setName(std::string name);
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag);
  // The tag as a number of this engine's tag table (equal ids, equal tags).
  uint32_t tagId() const { return tagId_; }
  // True when the tag equals the given text.
  bool compareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void setLayer(int layer) { layer_ = layer; }
  // The engine this object lives in.
  Engine& engine() const { return *engine_; }
  // The scene this object's root belongs to (null for a not yet placed object).
  Scene* scene() const;

  // ---- activity
  bool activeSelf() const { return activeSelf_; }
  // Active itself and every parent active.
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Shows or hides the object; behaviours below get enabled/disabled hooks, routines stop on hide.
  void setActive(bool active);
  // True once destroy was requested (the object is removed at the end of the frame).
  bool isDestroying() const { return destroying_; }

  // ---- hierarchy
  GameObject* parent() const { return parent_; }
  // Moves the object under a new parent (null: a root of its scene); keeps its world position
  // when worldPositionStays is true.
  void setParent(GameObject* parent, bool worldPositionStays = true);
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  size_t childCount() const { return children_.size(); }
  // Counts the changes of the children list (a child added, removed or moved among its siblings) and
  // of the children's tags: a reader of the children keeps what it read until this moves.
  uint64_t childrenChanges() const { return childrenChanges_; }
  GameObject* child(size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }
  // Index of this object among its parent's children (or among its scene's roots).
  int siblingIndex() const;
  // Moves this object to the given position among its siblings (drawing order of canvas parts).
  void setSiblingIndex(int index);
  // Direct child with the name, or a descendant by a "A/B/C" path; inactive objects included.
  GameObject* find(std::string_view path) const;
  // The path from the root, "Canvas/BottomBar/AddTenBall".
  std::string path() const;
  // True when this object is the other or lies below it.
  bool isChildOf(const GameObject* other) const;

  // ---- transform (positions in world units, rotation in degrees about z, counter-clockwise)
  Vec3 localPosition() const { return localPosition_; }
  void setLocalPosition(Vec3 p) {
    localPosition_ = p;
    touchTransform();
  }
  float localRotation() const { return localRotation_; }
  void setLocalRotation(float degrees) {
    localRotation_ = degrees;
    touchTransform();
  }
  Vec3 localScale() const { return localScale_; }
  void setLocalScale(Vec3 s) {
    localScale_ = s;
    touchTransform();
  }
  // World position.
  Vec3 position() const;
  void setPosition(Vec3 world);
  // World rotation about z.
  float rotation() const;
  void setRotation(float degrees);
  // Product of the scales up the hierarchy.
  Vec3 lossyScale() const;
  // Local point of this object to world.
  Vec3 transformPoint(Vec3 local) const;
  // World point to this object's local space.
  Vec3 inverseTransformPoint(Vec3 world) const;
  // The local +x direction in world space.
  Vec2 right() const { return rotateDeg({1, 0}, rotation()); }
  // The local +y direction in world space.
  Vec2 up() const { return rotateDeg({0, 1}, rotation()); }
  // A stamp that differs from any earlier one whenever the local transform or the parent of this
  // object or of any object above it changed; equal stamps mean the world transform is unchanged.
  uint64_t worldTransformStamp() const;

  // ---- components
  // Attaches a new component of type T (constructed with args) and returns it.
  template <class T, class... Args>
  T* addComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    attach(std::move(c), typeIdOf<T>(), ContactHooksOf<T>());
    return raw;
  }
  // The first component added exactly as type T, or null.
  template <class T>
  T* getComponent() const {
    return static_cast<T*>(findComponent(typeIdOf<T>()));
  }
  // Every component added exactly as type T.
  template <class T>
  std::vector<T*> getComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (c->typeId() == typeIdOf<T>()) out.push_back(static_cast<T*>(c.get()));
    return out;
  }
  // The first T on this object or any descendant (inactive ones included when asked).
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const {
    if (auto* c = getComponent<T>(); c && (includeInactive || activeInHierarchy_)) return c;
    for (auto& ch : children_)
      if (includeInactive || ch->activeSelf())
        if (auto* c = ch->getComponentInChildren<T>(includeInactive)) return c;
    return nullptr;
  }
  // The first T on this object or any parent.
  template <class T>
  T* getComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
      if (auto* c = o->getComponent<T>()) return c;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // How many components were ever attached (grows with each addComponent).
  uint32_t componentsAdded() const { return componentsAdded_; }
  // The contact hooks (kHearsTriggers, kHearsCollisions) of every component ever attached.
  uint8_t contactHooks() const { return contactHooks_; }
  // Component by exact type tag.
  Component* findComponent(TypeId type) const;
  // Removes (deferred to the end of the frame) one component.
  void removeComponent(Component* component);

  // ---- messages: behaviours register named handlers; tweens and buttons call them by name
  // Calls every handler registered under the name on this object's behaviours; true when one ran.
  bool sendMessage(std::string_view name);

 private:
  friend class Engine;
  friend class Scene;
  friend class SceneManager;
  GameObject(Engine& engine, std::string name);

  void attach(std::unique_ptr<Component> c, TypeId type, uint8_t contactHooks);
  void updateActiveInHierarchy(bool parentActive);
  void collectForDestroy(std::vector<GameObject*>& out);
  // Marks the local transform (or the parent) as changed.
  void touchTransform() { transformStamp_ = nextTransformStamp(); }
  // A fresh stamp, above every one handed out before.
  static uint64_t nextTransformStamp();

  Engine* engine_ = nullptr;
  Scene* scene_ = nullptr;  // for roots; children ask their root
  std::string name_;
  std::string tag_ = "Untagged";
  uint32_t tagId_ = 0;  // TagTable::kUntagged
  size_t tagIndex_ = 0;  // place in the engine's list of its tag (tagged objects only)
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;  // set when placed
  bool destroying_ = false;
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  uint64_t childrenChanges_ = 0;
  std::vector<std::unique_ptr<Component>> components_;
  Vec3 localPosition_{};
  float localRotation_ = 0;
  Vec3 localScale_{1, 1, 1};
  uint64_t transformStamp_ = nextTransformStamp();
  uint32_t componentsAdded_ = 0;
  uint8_t contactHooks_ = 0;
};

}  // namespace engine
