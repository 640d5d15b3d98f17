/*
 * Resolves anchors, pivot and size into a rectangle in the parent's space.
 */
#include "engine/ui/RectTransform.h"

namespace engine {

Rect RectTransform::layoutIn(const Rect& p) const {
  Vec2 span{anchorMax.x - anchorMin.x, anchorMax.y - anchorMin.y};
  // Parent 200 wide at 0, anchors 0 to 1, sizeDelta -20, pivot 0.5: width 180, pivot at 100, left
  // edge at 10.
  Vec2 size{span.x * p.w + sizeDelta.x, span.y * p.h + sizeDelta.y};
  Vec2 anchorRef{p.x + (anchorMin.x + span.x * pivot.x) * p.w, p.y + (anchorMin.y + span.y * pivot.y) * p.h};
  Vec2 pivotPos = anchorRef + anchoredPosition;
  return {pivotPos.x - pivot.x * size.x, pivotPos.y - pivot.y * size.y, size.x, size.y};
}

}  // namespace engine
