#pragma once
// Turns SDL events into engine input: mouse and touch into pointer events in game screen pixels
// (inside the letterbox), Escape and the Android back key into the back key, window changes into a
// new screen size and a repaint; keys and game controllers go to the device input (SdlDevices), and
// F11 toggles full screen.
#include "engine/core/Engine.h"
#include "engine/sdl/SdlDevices.h"
#include "engine/sdl/SdlWindow.h"

union SDL_Event;

namespace engine {

class SdlRenderSystem;

class SdlInput {
 public:
  SdlInput(Engine& engine, SdlWindow& window, SdlRenderSystem* renderer) : engine_(engine), window_(window), renderer_(renderer) {}
  // Handles one event; returns false when the window is being closed.
  bool handle(const SDL_Event& event);
  bool quitRequested() const { return quit_; }
  // The keyboard and the game controllers.
  SdlDevices& devices() { return devices_; }

 private:
  Engine& engine_;
  SdlWindow& window_;
  SdlRenderSystem* renderer_;
  bool quit_ = false;
  bool mouseDown_ = false;
  SdlDevices devices_;
};

}  // namespace engine
