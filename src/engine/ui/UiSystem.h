#pragma once
// The interface event system. At the start of each frame, a press that lands on an interface element
// marks the press as taken by the interface (Input::pressConsumedByUI) so the board ignores it, and
// presses the nearest interactable button above the element; releasing over the same button clicks it.
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

class Button;

class UiSystem : public System {
 public:
  explicit UiSystem(Engine& engine) : engine_(engine) {}

  void beginFrame() override;
  void objectDestroyed(GameObject& object) override;

  // True when an interface element lies under the screen point.
  bool isPointerOverUI(Vec2 screenPoint) const;
  // True when the given finger's pointer (the mouse is finger 0 or -1) is over an element.
  bool isPointerOverUI(int fingerId) const;
  // The button pressed now, or null.
  Button* pressedButton() const;
  // The nearest button on the object or above it (on its canvas), or null.
  static Button* buttonAbove(GameObject* object);

 private:
  Engine& engine_;
  Handle<Component> pressed_;
};

}  // namespace engine
