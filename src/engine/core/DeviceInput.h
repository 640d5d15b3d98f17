#pragma once
// Keyboard and game-controller state for one frame, in device-neutral names: which keys and pad
// buttons are held, which went down this frame, and where the pad's sticks point. Backends
// queue changes; the frame loop applies them at the start of a frame with the pointer events.
#include <array>
#include <cstddef>
#include <vector>

namespace engine {

// The keys the engine reports; other keys are not passed on.
enum class Key { Left, Right, Up, Down, Space, Tab, Return, Escape, F11, Count };
// Game-controller buttons by position on a standard pad (A bottom, B right, X left, Y top).
enum class PadButton { A, B, X, Y, Back, Start, LeftShoulder, RightShoulder, DpadUp, DpadDown, DpadLeft, DpadRight, Count };
// Game-controller axes, -1 .. 1 (y down).
enum class PadAxis { LeftX, LeftY, Count };

class DeviceInput {
 public:
  // ---- queued by backends
  // A key went down (true) or up (false).
  void pushKey(Key k, bool down) { queue_.push_back({Source::Key, int(k), down ? 1.0f : 0.0f}); }
  // A pad button went down (true) or up (false).
  void pushPadButton(PadButton b, bool down) { queue_.push_back({Source::Pad, int(b), down ? 1.0f : 0.0f}); }
  // A pad axis moved to value (-1 .. 1).
  void pushPadAxis(PadAxis a, float value) { queue_.push_back({Source::Axis, int(a), value}); }
  // Everything held comes up (focus lost, the last pad unplugged): queued like the events before it.
  void pushReleaseAll();

  // ---- read by the game during a frame
  // The key is held (also in the frame it went down).
  bool keyHeld(Key k) const { return keys_[idx(k)].held; }
  // The key went down this frame.
  bool keyPressed(Key k) const { return keys_[idx(k)].pressed; }
  // The pad button is held (also in the frame it went down).
  bool padHeld(PadButton b) const { return pads_[idx(b)].held; }
  // The pad button went down this frame.
  bool padPressed(PadButton b) const { return pads_[idx(b)].pressed; }
  // Where the axis points, -1 .. 1.
  float padAxis(PadAxis a) const { return axes_[idx(a)]; }
  // Any key or pad button held, or a stick off its centre.
  bool anyHeld() const;
  // Pads plugged in now, kept by the backend.
  int padsConnected() const { return padsConnected_; }
  void setPadsConnected(int n) { padsConnected_ = n; }

  // ---- frame loop
  // Clears the last frame's went-down flags and applies the queued changes; true when there were any.
  bool apply();

 private:
  enum class Source { Key, Pad, Axis, ReleaseAll };
  struct Change {
    Source source;
    int code;
    float value;
  };
  struct State {
    bool held = false, pressed = false;
  };
  template <class E>
  static std::size_t idx(E e) { return static_cast<std::size_t>(e); }
  static void set(State& s, bool down);

  std::vector<Change> queue_;
  std::array<State, std::size_t(Key::Count)> keys_{};
  std::array<State, std::size_t(PadButton::Count)> pads_{};
  std::array<float, std::size_t(PadAxis::Count)> axes_{};
  int padsConnected_ = 0;
};

}  // namespace engine
