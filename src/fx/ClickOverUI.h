#pragma once
// Tells whether a touch or click lands on an interface element, so that it does not also aim or
// fire on the board.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {
class Canvas;
}

class ClickOverUI : public engine::Behaviour {
 public:
  // The instance in the scene, or null.
  static inline ClickOverUI* Instance = nullptr;

  // By screen position (pixels, y down): true when any interface element is hit.
  bool IsPointerOverUIObject(engine::Vec2 screenPosition) const;
  // By finger id: the event system's pointer-over test for that pointer.
  bool IsPointerOverUIObject(int fingerId) const;
  // By canvas and screen position: that canvas's raycaster hits something.
  bool IsPointerOverUIObject(const engine::Canvas* canvas, engine::Vec2 screenPosition) const;

  // Becomes the instance unless it is already being destroyed.
  void awake() override;
  // Hands the instance to another live copy, if there is one.
  void onDestroy() override;
};
