#pragma once
// What a behaviour is told about a physics contact, after the physics step.
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {

class GameObject;
class Component;

struct Contact {
  Handle<GameObject> other;          // the object touched
  Handle<Component> otherCollider;   // the collider of the other object that touched
  Handle<Component> ownCollider;     // this object's collider
  Vec2 point;                        // a world point of the contact (centre of the other for triggers)
};

}  // namespace engine
