#pragma once
// Orthographic camera. Its centre is its object's world position; orthographicSize is half the
// height of the view in world units; the width follows the screen's aspect. Screen pixels have the
// origin at the top-left with y down; world y is up. A bottom inset (a strip the view must leave
// free, such as an ad banner) shrinks the view on screen, centred and above the strip: the world it
// shows stays the same.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Camera : public Component {
 public:
  float orthographicSize = 7.1f;          // half the view height in world units
  Color backgroundColor = Color::rgba8(49, 77, 121);
  int depth = 0;                          // the main camera is the enabled one with the lowest depth
  bool visible = true;                    // the camera's own switch
  float bottomInset = 0;                  // screen pixels at the bottom the view keeps clear of

  // World centre of the view (the object's position; a camera without object sits at the origin).
  Vec2 center() const;
  // Half extents of the view in world units for a screen size in pixels.
  Vec2 halfExtents(Vec2 screen) const;
  // The screen pixels the view fills: the whole screen, or above the bottom inset at the screen's aspect.
  Rect screenRect(Vec2 screen) const;
  // World units per screen pixel.
  float unitsPerPixel(Vec2 screen) const { return 2 * orthographicSize / viewHeight(screen); }
  // Screen pixel (y down) to world point (z 0).
  Vec2 screenToWorld(Vec2 screenPoint, Vec2 screen) const;
  // World point to screen pixel (y down).
  Vec2 worldToScreen(Vec2 worldPoint, Vec2 screen) const;
  // The visible world rectangle.
  Rect viewRect(Vec2 screen) const;

  // The main camera of the engine: the visible camera on an active object with the lowest depth.
  static Camera* main(class Engine& engine);

 protected:
  void onAttach() override;
  void onDetach() override;

 private:
  // The height in pixels of the view on screen.
  float viewHeight(Vec2 screen) const { return bottomInset > 0 && bottomInset < screen.y ? screen.y - bottomInset : screen.y; }
  // Every attached camera, so that finding the main one does not walk the scenes.
  static std::vector<Camera*>& live();
};

}  // namespace engine
