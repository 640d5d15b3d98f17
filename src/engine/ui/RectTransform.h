#pragma once
// Layout of an interface element inside its parent's rectangle, in canvas units with y up:
// anchors (fractions of the parent), pivot (fraction of itself), position of the pivot relative to
// the anchors, and size beyond the anchors' span. The object's local position is added to the
// anchored position (so move tweens shift interface objects in canvas units) and its local scale
// scales the element and its children about the pivot.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class RectTransform : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{0, 0};
  Vec2 sizeDelta{100, 100};

  // Stretches to the parent's rectangle (anchors 0..1, no size delta).
  void stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    anchoredPosition = {0, 0};
  }
  // The rectangle inside a parent rectangle (canvas units, y up, before scales).
  Rect layoutIn(const Rect& parent) const;

  // Screen rectangle (pixels, y down) from the latest layout of its canvas; empty before one.
  Rect screenRect() const { return screenRect_; }
  // Set by the layout pass.
  void setScreenRect(Rect r) { screenRect_ = r; }

 private:
  Rect screenRect_{};
};

}  // namespace engine
