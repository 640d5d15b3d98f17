/*
 * Makes one effect object per call, copied from a template when the scene loader has it and
 * otherwise built from the sprite details in EffectLook. Both routes then share the same naming,
 * activation, placing and scaling.
 */
#include "ball/power/EffectSpawn.h"

#include "board/BallCreator.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteAnimation.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneLoader.h"

namespace {
engine::GameObject* buildInCode(engine::Engine& e, const EffectLook& look, engine::GameObject* parent) {
  engine::GameObject* o = e.createObject(look.objectName, parent);
  auto* sr = o->addComponent<engine::SpriteRenderer>();
  sr->sortingLayer = look.sortingLayer;
  sr->orderInLayer = look.orderInLayer;
  if (!look.frames.empty()) sr->sprite = look.frames.front();
  // A single picture gets no animation component; several are played once through.
  if (look.frames.size() > 1) {
    auto* anim = o->addComponent<engine::SpriteAnimation>();
    anim->frames = look.frames;
    anim->fps = look.fps;
    anim->loop = false;
  }
  return o;
}
}  // namespace

std::vector<std::string> EffectFrames(const std::string& base, int count) {
  std::vector<std::string> out;
  for (int i = 0; i < count; ++i) out.push_back(base + "_" + std::to_string(i));
  return out;
}

engine::GameObject* SpawnEffect(engine::Engine& e, const EffectLook& look, engine::GameObject* parent,
                                engine::Vec3 at, float lifetime) {
  engine::GameObject* o = nullptr;
  if (engine::SceneLoader* loader = engine::SceneLoader::of(e); loader && loader->templates().exists(look.templatePath))
    o = loader->templates().instantiate(look.templatePath, parent, at);
  // Covers a missing loader, a missing template and a failed copy alike.
  if (!o) o = buildInCode(e, look, parent);
  o->setName(look.objectName);
  o->setActive(true);
  o->setPosition(at);
  const float s = BallCreator::scalerate;
  engine::Vec3 ps = parent ? parent->lossyScale() : engine::Vec3{1, 1, 1};
  // Dividing by the parent's world scale cancels it: a ball scale of 0.5 under a parent scaled 2
  // gives a local 0.25. A zero axis keeps s, which avoids a division by zero.
  o->setLocalScale({ps.x != 0 ? s / ps.x : s, ps.y != 0 ? s / ps.y : s, 1});
  if (lifetime > 0) e.destroy(o, lifetime);
  return o;
}
