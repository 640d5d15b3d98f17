/*
 * Builds the short-lived flashes of popping and ice, and the target star. Both flashes go through
 * one helper that books the object's destruction as it creates it, so callers need not remove
 * them. The star is made by SmoothMove and gets no such timer here.
 */
#include "ball/PopEffects.h"

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/SpriteAnimation.h"
#include "engine/render/SpriteRenderer.h"
#include "play/targets/SmoothMove.h"

namespace {
// Seconds per frame of the flashes.
constexpr float kFrameSeconds = 0.05f;

engine::GameObject* flash(engine::Engine& e, const char* name, const std::string& base, int frames,
                          engine::Vec3 at, float scale) {
  engine::GameObject* o = e.createObject(name);
  o->setPosition({at.x, at.y, -8});
  o->setLocalScale({scale, scale, 1});
  auto* sr = o->addComponent<engine::SpriteRenderer>();
  sr->sortingLayer = "Ball";
  sr->orderInLayer = 50;
  // Frame 0 is set directly, so the object has a picture before the animation first runs.
  sr->sprite = base + "_0";
  auto* anim = o->addComponent<engine::SpriteAnimation>();
  for (int i = 0; i < frames; ++i) anim->frames.push_back(base + "_" + std::to_string(i));
  anim->fps = 1 / kFrameSeconds;
  anim->loop = false;
  // Six frames of 0.05 s give 0.3 s, exactly one run at 20 frames per second.
  e.destroy(o, frames * kFrameSeconds);
  return o;
}
}  // namespace

engine::GameObject* SpawnPopFlash(engine::Engine& e, engine::Vec3 at, float scale) {
  return flash(e, "PoEffect(Clone)", "pop", 6, at, scale);
}

engine::GameObject* SpawnIceFlash(engine::Engine& e, engine::Vec3 at, float scale) {
  return flash(e, "IcePoEffect(Clone)", "icepop", 6, at, scale);
}

engine::GameObject* SpawnTargetStar(engine::Engine& e, engine::Vec3 at, float scale) {
  engine::GameObject* o = SmoothMove::Create(e, {at.x, at.y, 0});
  o->setLocalScale({scale, scale, 1});
  return o;
}
