#pragma once
// Pointer and key state for one frame. Mouse and touch both drive the pointer. Backends (the window,
// the headless runner, tests) queue events; the frame loop applies them at the start of a frame.
// The one-frame flags (pressed, released, back) hold from the start of a frame to the start of the next.
#include <vector>

#include "engine/core/DeviceInput.h"
#include "engine/core/Math.h"

namespace engine {

class Input {
 public:
  enum class EventKind { Down, Move, Up, Back };

  // ---- queued by backends (screen pixels, origin top-left, y down)
  void pushDown(Vec2 screen, int finger = 0) { queue_.push_back({EventKind::Down, screen, finger}); }
  void pushMove(Vec2 screen, int finger = 0) { queue_.push_back({EventKind::Move, screen, finger}); }
  void pushUp(Vec2 screen, int finger = 0) { queue_.push_back({EventKind::Up, screen, finger}); }
  void pushBack() { queue_.push_back({EventKind::Back, {}, 0}); }

  // ---- read by the game during a frame
  // The pointer went down this frame.
  bool pointerDown() const { return down_; }
  // The pointer is held (also true in the frame it went down).
  bool pointerHeld() const { return held_; }
  // The pointer was released this frame.
  bool pointerUp() const { return up_; }
  // Where the pointer is (screen pixels, y down).
  Vec2 pointerPosition() const { return position_; }
  // The finger of the current or last touch.
  int fingerId() const { return finger_; }
  // Fingers on the screen.
  int touchCount() const { return held_ ? 1 : 0; }
  // The back key (Escape, Android back) was pressed this frame.
  bool backPressed() const { return back_; }
  // True when anything arrived this frame (a moving pointer, a press, a key).
  bool hadEvents() const { return hadEvents_; }

  // Set by the interface layer when this frame's press landed on an interface element.
  bool pressConsumedByUI() const { return consumedByUI_; }
  void setPressConsumedByUI(bool v) { consumedByUI_ = v; }

  // Keyboard and game-controller state, applied with the pointer events.
  DeviceInput& devices() { return devices_; }
  const DeviceInput& devices() const { return devices_; }

  // ---- frame loop
  // Clears the last frame's one-frame flags and applies queued events to this frame's state; a
  // release after this frame's press (or a press after its release) stays queued for the next frame.
  void beginFrame();
  // Screen size in pixels, kept by the backend.
  Vec2 screenSize() const { return screen_; }
  void setScreenSize(Vec2 s) { screen_ = s; }

 private:
  struct Event {
    EventKind kind;
    Vec2 position;
    int finger;
  };
  std::vector<Event> queue_;
  DeviceInput devices_;
  bool down_ = false, held_ = false, up_ = false, back_ = false, hadEvents_ = false;
  bool consumedByUI_ = false;
  Vec2 position_{};
  int finger_ = 0;
  Vec2 screen_{1080, 1920};
};

}  // namespace engine
