#pragma once
// A pressable interface element. A press and release over it clicks it: onClick and every added
// listener run. handlerName/handlerArgument name the game handler for scene data (the scene loader
// binds them to onClick). While pressed it shows its pressed look: a scale and a tint of its image.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Button : public Component {
 public:
  std::function<void()> onClick;
  std::string handlerName;       // data: the handler to call (bound by the loader)
  std::string handlerArgument;   // data: its argument
  bool interactable = true;
  float pressedScale = 0.95f;    // scale of the button's subtree while pressed
  Color pressedTint = Color::rgba8(200, 200, 200);  // multiplies the image colour while pressed
  Color disabledTint = Color::rgba8(200, 200, 200, 128);

  // Adds a listener run on every click after onClick.
  void addListener(std::function<void()> fn) { listeners_.push_back(std::move(fn)); }
  void removeAllListeners() { listeners_.clear(); }
  // Runs onClick and the listeners (the event system calls it on a click).
  void click();
  // True between a press on the button and its release.
  bool pressed() const { return pressed_; }
  void setPressed(bool p) { pressed_ = p; }
  // Number of clicks so far.
  int clickCount() const { return clicks_; }

 private:
  std::vector<std::function<void()>> listeners_;
  bool pressed_ = false;
  int clicks_ = 0;
};

}  // namespace engine
