#pragma once
// What the desktop ad network draws: its own canvas "AdCanvas" above the screens (kept across screen
// changes) holding the banner strip at the bottom and the full-screen ad overlay "AdOverlay" with its
// title, countdown bar and text, and the "Close" and "Skip" buttons.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace engine {
class Engine;
class GameObject;
}

namespace platform {

class AdScreen {
 public:
  // Makes the canvas on first use (the engine owns it; a new engine gets a new one).
  void ensure(engine::Engine& engine);
  // Shows or hides the banner strip, heightPixels tall in screen pixels.
  void setBanner(engine::Engine& engine, bool shown, float heightPixels, bool top);
  // Opens the overlay: its title, the seconds its countdown runs (on the game's unscaled clock), and
  // what the buttons do; finished runs when the countdown ends (then Close shows and Skip hides).
  void openOverlay(engine::Engine& engine, const std::string& title, float seconds, bool skippable,
                   std::function<void()> finished, std::function<void()> close, std::function<void()> skip);
  // Closes the overlay.
  void closeOverlay(engine::Engine& engine);
  // Removes the canvas.
  void destroy(engine::Engine& engine);

 private:
  engine::GameObject* canvas(engine::Engine& engine);
  engine::Handle<engine::GameObject> canvas_;
  engine::Handle<engine::GameObject> banner_;
  engine::Handle<engine::GameObject> overlay_;
  int countdownTween_ = 0;
};

}  // namespace platform
