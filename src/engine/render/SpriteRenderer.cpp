/*
 * Works out a sprite's box in steps that build on each other: catalog size, scaled and rotated
 * half extents, then the rectangle. Attaching and detaching keep the engine's component list in
 * step.
 */
#include "engine/render/SpriteRenderer.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteCatalog.h"

namespace engine {

Vec2 SpriteRenderer::localHalfSize(const SpriteCatalog& catalog) const { return catalog.worldSize(sprite) * 0.5f; }

Vec2 SpriteRenderer::halfSize(const SpriteCatalog& catalog) const {
  Vec2 h = localHalfSize(catalog);
  if (const GameObject* o = gameObject()) {
    Vec3 s = o->lossyScale();
    // A negative scale mirrors the picture, yet the extents must stay positive.
    h = {h.x * std::fabs(s.x), h.y * std::fabs(s.y)};
    float r = o->rotation() * kDegToRad;
    float c = std::fabs(std::cos(r)), sn = std::fabs(std::sin(r));
    // At 90 degrees c is 0 and sn is 1, so (2, 1) becomes (1, 2).
    h = {h.x * c + h.y * sn, h.x * sn + h.y * c};
  }
  return h;
}

Rect SpriteRenderer::bounds(const SpriteCatalog& catalog) const {
  Vec2 h = halfSize(catalog);
  Vec2 c = gameObject() ? gameObject()->position().xy() : Vec2{};
  return {c.x - h.x, c.y - h.y, 2 * h.x, 2 * h.y};
}

void SpriteRenderer::onAttach() { gameObject()->engine().listComponent(this); }

void SpriteRenderer::onDetach() { gameObject()->engine().unlistComponent(this); }

}  // namespace engine
