#pragma once
// Turns SDL events into engine input: mouse and touch into pointer events in game screen pixels
// (inside the letterbox), Escape and the Android back key into the back key, window changes into a
// new screen size and a repaint. A capture sees every event handed on,
// for recording a run; keys and game controllers go to the device input (SdlDevices), and F11 toggles
// full screen.
#include <functional>

#include "engine/core/Engine.h"
#include "engine/sdl/SdlDevices.h"
#include "engine/sdl/SdlWindow.h"

union SDL_Event;

namespace engine {

class SdlRenderSystem;

class SdlInput {
 public:
  // What a recording of the run is told: each pointer or back event as the engine gets it, and the
  // app going to the background (true) and coming back (false).
  struct Capture {
    std::function<void(Input::EventKind kind, Vec2 screenPoint, int finger)> event;
    std::function<void(bool paused)> paused;
  };

  SdlInput(Engine& engine, SdlWindow& window, SdlRenderSystem* renderer) : engine_(engine), window_(window), renderer_(renderer) {}
  // Handles one event; returns false when the window is being closed.
  bool handle(const SDL_Event& event);
  bool quitRequested() const { return quit_; }
  // Starts (or, with an empty capture, stops) telling a recording about the events handed on.
  void setCapture(Capture capture) { capture_ = std::move(capture); }
  // The keyboard and the game controllers.
  SdlDevices& devices() { return devices_; }
  // The window the events come from.
  SdlWindow& window() { return window_; }

 private:
  Engine& engine_;
  SdlWindow& window_;
  SdlRenderSystem* renderer_;
  bool quit_ = false;
  bool mouseDown_ = false;
  Capture capture_;

  void push(Input::EventKind kind, Vec2 screenPoint, int finger);
  void pause(bool paused);
  SdlDevices devices_;
};

}  // namespace engine
