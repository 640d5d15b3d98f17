/*
 * Turns scene data into settings of sprites, cameras, sprite animations and particle emitters.
 * registerRenderComponents ties a reader to each type name, and SceneReader calls it with the
 * finished component in its second pass. The component's current value serves as the fallback for
 * sprites and sorting layers.
 */
#include "engine/render/Camera.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteAnimation.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/EngineComponents.h"
#include "engine/scene/FieldReader.h"
#include "engine/scene/SortingLayerField.h"

namespace engine {

namespace {

void readSpriteRenderer(SpriteRenderer& s, FieldReader& r) {
  s.sprite = r.sprite("sprite", s.sprite);
  r.read("color", s.color);
  // readSortingLayer returns the fallback for an unknown name, so a bad name is reported and the
  // layer stays as it was.
  s.sortingLayer = readSortingLayer(r, "sortingLayer", s.sortingLayer);
  r.read("orderInLayer", s.orderInLayer);
  r.read("flipX", s.flipX);
  r.read("flipY", s.flipY);
  r.read("visible", s.visible);
}

void readCamera(Camera& c, FieldReader& r) {
  r.read("orthographicSize", c.orthographicSize);
  r.read("backgroundColor", c.backgroundColor);
  r.read("depth", c.depth);
  r.read("visible", c.visible);
}

void readSpriteAnimation(SpriteAnimation& a, FieldReader& r) {
  // The frame list is replaced as a whole, and only when the key is there; without the check a
  // missing key could wipe the frames already set.
  if (r.has("frames")) a.frames = r.sprites("frames");
  r.read("fps", a.fps);
  r.read("loop", a.loop);
  r.read("playOnStart", a.playOnStart);
  r.read("fromGameStart", a.fromGameStart);
  r.read("realTime", a.realTime);
}

void readParticleEmitter(ParticleEmitter& p, FieldReader& r) {
  p.sprite = r.sprite("sprite", p.sprite);
  p.sortingLayer = readSortingLayer(r, "sortingLayer", p.sortingLayer);
  r.read("orderInLayer", p.orderInLayer);
  r.read("rate", p.rate);
  r.read("burstOnStart", p.burstOnStart);
  r.read("lifeMin", p.lifeMin);
  r.read("lifeMax", p.lifeMax);
  r.read("speedMin", p.speedMin);
  r.read("speedMax", p.speedMax);
  r.read("direction", p.direction);
  r.read("spread", p.spread);
  r.read("gravity", p.gravity);
  r.read("startSize", p.startSize);
  r.read("endSize", p.endSize);
  r.read("startColor", p.startColor);
  r.read("endColor", p.endColor);
  r.read("spinMin", p.spinMin);
  r.read("spinMax", p.spinMax);
  r.read("duration", p.duration);
  r.read("maxParticles", p.maxParticles);
  r.read("simulateLocal", p.simulateLocal);
  r.read("emitting", p.emitting);
  // The seed is read through a signed int so that a negative number can be noticed. Cast straight
  // to uint64_t, -1 would become 18446744073709551615; here it is reported and p.seed keeps its
  // value.
  int seed = static_cast<int>(p.seed);
  r.read("seed", seed);
  if (seed < 0) r.error("seed", "expected a seed of 0 or more");
  else p.seed = static_cast<uint64_t>(seed);
}

}  // namespace

void registerRenderComponents(ComponentRegistry& components) {
  components.add<SpriteRenderer>("SpriteRenderer", readSpriteRenderer);
  components.add<Camera>("Camera", readCamera);
  components.add<SpriteAnimation>("SpriteAnimation", readSpriteAnimation);
  components.add<ParticleEmitter>("ParticleEmitter", readParticleEmitter);
}

}  // namespace engine
