#include "engine/core/Input.h"

namespace engine {

void Input::beginFrame() {
  hadEvents_ = !queue_.empty();
  for (const Event& e : queue_) {
    switch (e.kind) {
      case EventKind::Down:
        down_ = true;
        held_ = true;
        position_ = e.position;
        finger_ = e.finger;
        break;
      case EventKind::Move: position_ = e.position; break;
      case EventKind::Up:
        up_ = true;
        held_ = false;
        position_ = e.position;
        break;
      case EventKind::Back: back_ = true; break;
    }
  }
  queue_.clear();
  if (devices_.apply()) hadEvents_ = true;
}

void Input::endFrame() {
  down_ = up_ = back_ = false;
  consumedByUI_ = false;
  devices_.endFrame();
}

}  // namespace engine
