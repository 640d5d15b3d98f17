/*
 * Sets the sorting once, on waking, for whichever of the two renderers the object has; neither is
 * required.
 */
#include "fx/MoveOrder.h"

#include "engine/core/Engine.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"

void MoveOrder::awake() {
  engine::GameObject* o = gameObject();
  if (auto* r = o->getComponent<engine::SpriteRenderer>()) {
    r->sortingLayer = kLayer;
    r->orderInLayer = kOrder;
  }
  if (auto* p = o->getComponent<engine::ParticleEmitter>()) {
    p->sortingLayer = kLayer;
    p->orderInLayer = kOrder;
  }
  engine().markDirty();
}
