/*
 * Sizes an image's object to its sprite; an unknown sprite or a missing RectTransform changes
 * nothing.
 */
#include "engine/ui/Image.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Image::setNativeSize(const SpriteCatalog& catalog) {
  const SpriteInfo* s = catalog.find(sprite);
  if (!s || !gameObject()) return;
  if (auto* rt = gameObject()->getComponent<RectTransform>()) {
    Vec2 span{rt->anchorMax.x - rt->anchorMin.x, rt->anchorMax.y - rt->anchorMin.y};
    // With anchors apart, sizeDelta is added to their span and is not the size itself, so such
    // elements are left alone.
    if (span.x == 0 && span.y == 0) rt->sizeDelta = {float(s->width), float(s->height)};
  }
}

}  // namespace engine
