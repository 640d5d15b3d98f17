/*
 * Replays the changes queued by the backend into held, pressed and axis state. The push calls only
 * append to queue_; apply() works through it in order, so reads between two calls of apply() see
 * the same state.
 */
#include "engine/core/DeviceInput.h"

#include <algorithm>
#include <cmath>

namespace engine {

void DeviceInput::pushReleaseAll() { queue_.push_back({Source::ReleaseAll, 0, 0}); }

void DeviceInput::set(State& s, bool down) {
  // A down for a key already held is no new press; a down and an up in one batch leave pressed
  // true and held false.
  if (down && !s.held) s.pressed = true;
  s.held = down;
}

bool DeviceInput::apply() {
  for (State& s : keys_) s.pressed = false;
  for (State& s : pads_) s.pressed = false;
  bool any = !queue_.empty();
  for (const Change& c : queue_) {
    switch (c.source) {
      case Source::Key:
        if (c.code >= 0 && c.code < int(Key::Count)) set(keys_[std::size_t(c.code)], c.value > 0);
        break;
      case Source::Pad:
        if (c.code >= 0 && c.code < int(PadButton::Count)) set(pads_[std::size_t(c.code)], c.value > 0);
        break;
      case Source::Axis:
        // std::clamp would pass a NaN on, so a value that is not finite leaves the axis as it was.
        if (c.code >= 0 && c.code < int(PadAxis::Count) && std::isfinite(c.value))
          axes_[std::size_t(c.code)] = std::clamp(c.value, -1.0f, 1.0f);
        break;
      case Source::ReleaseAll:
        for (State& s : keys_) s.held = false;
        for (State& s : pads_) s.held = false;
        axes_.fill(0);
        break;
    }
  }
  queue_.clear();
  return any;
}

bool DeviceInput::anyHeld() const {
  auto held = [](const State& s) { return s.held; };
  return std::any_of(keys_.begin(), keys_.end(), held) || std::any_of(pads_.begin(), pads_.end(), held) ||
         std::any_of(axes_.begin(), axes_.end(), [](float v) { return v != 0; });
}

}  // namespace engine
