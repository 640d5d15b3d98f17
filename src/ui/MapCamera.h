#pragma once
// The map's scrolling view: the map content (a tall canvas rectangle) slides under the screen as the
// player drags; the view never shows anything outside the map's bounds, and on an axis where the map
// is smaller than the view it is centred.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {
class FieldReader;
class RectTransform;
}

class MapCamera : public engine::Behaviour {
 public:
  engine::RectTransform* content = nullptr;  // the map content; its bottom centre is map (0, 0)
  engine::Vec2 position{0, 0};               // view centre in map units
  engine::Vec2 boundsMin{-540, 0};           // the scrollable area
  engine::Vec2 boundsMax{540, 1920};
  float deltaV = 0;                          // drag speed after release, map units per second
  bool touched = false;

  // Reads the content object.
  void readFields(engine::FieldReader& r);
  // Drags, glides and places the content (after the other updates).
  void lateUpdate() override;
  // Moves the view to a map position, clamped to the bounds.
  void SetPosition(engine::Vec2 p);
  // Half the view's size in map units for the current screen.
  engine::Vec2 viewHalf() const;

  // The view centre nearest to `p` that keeps a view of half size `half` inside [min, max]; an axis
  // where the bounds are smaller than the view is centred.
  static engine::Vec2 Clamp(engine::Vec2 p, engine::Vec2 min, engine::Vec2 max, engine::Vec2 half);

 private:
  engine::Vec2 prevPointer_{};
};
