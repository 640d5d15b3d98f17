#pragma once
// Base of everything attached to a scene object: renderers, colliders, canvas parts, behaviours.
#include "engine/core/Handle.h"
#include "engine/core/TypeId.h"

namespace engine {

class GameObject;

class Component : public Object {
 public:
  ~Component() override = default;

  // The scene object this component is attached to.
  GameObject* gameObject() const { return owner_; }
  // The exact type tag the component was added as.
  TypeId typeId() const { return typeId_; }
  // True for behaviours (game scripts with hooks).
  virtual bool isBehaviour() const { return false; }
  // The alpha channel a fade tween drives, or null when the component has none.
  virtual float* alphaChannel() { return nullptr; }

 protected:
  friend class GameObject;
  friend class Engine;
  // Called once after the component is attached and registered.
  virtual void onAttach() {}
  // Called when the owner becomes active or inactive in the hierarchy.
  virtual void onActiveChanged(bool /*activeInHierarchy*/) {}
  // Called just before the component is deleted (owner destroyed or component removed).
  virtual void onDetach() {}

 private:
  GameObject* owner_ = nullptr;
  TypeId typeId_ = nullptr;
};

}  // namespace engine
