/*
 * Works in two steps: awake records the authored particle sizes of the whole subtree, and start
 * multiplies those records, not the live values.
 */
#include "fx/ScaleParticles.h"

#include "engine/core/Engine.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/FieldReader.h"

void ScaleParticles::readFields(engine::FieldReader& r) { r.read("ScaleSize", ScaleSize); }

void ScaleParticles::Record(engine::GameObject& o) {
  for (auto* e : o.getComponents<engine::ParticleEmitter>())
    recorded_.push_back({engine::Handle<engine::Component>(e), e->startSize, e->endSize});
  for (auto& child : o.children()) Record(*child);
}

void ScaleParticles::awake() {
  recorded_.clear();
  Record(*gameObject());
}

void ScaleParticles::start() {
  engine::GameObject* o = gameObject();
  o->setLocalScale({ScaleSize, ScaleSize, ScaleSize});
  // For a uniform scale s the length is s times the square root of 3, so ScaleSize 2 multiplies
  // sizes by about 3.46.
  float factor = o->localScale().length();
  for (auto& r : recorded_) {
    auto* e = static_cast<engine::ParticleEmitter*>(r.emitter.get());
    // An emitter destroyed between awake and start leaves an empty handle.
    if (!e) continue;
    e->startSize = r.startSize * factor;
    e->endSize = r.endSize * factor;
  }
}
