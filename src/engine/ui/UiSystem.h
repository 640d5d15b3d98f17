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
  // True in the frame whose release clicked a button: that tap is the button's, even when the click
  // took the button away (a prompt that closes itself), so the board must not take it as well.
  bool clickedThisFrame() const { return clickFrame_ == engine_.time().frameCount; }
  // The nearest button on the object or above it (on its canvas), or null.
  static Button* buttonAbove(GameObject* object);

 private:
  Engine& engine_;
  Handle<Component> pressed_;
  int64_t clickFrame_ = -1;
};

}  // namespace engine
