#include "engine/core/Input.h"

namespace engine {

void Input::beginFrame() {
  // The one-frame flags of the last frame hold until this point, so code that runs after a frame
  // (the run loop's callback) still sees them.
  down_ = up_ = back_ = false;
  consumedByUI_ = false;
  hadEvents_ = !queue_.empty();
  size_t used = 0;
  for (; used < queue_.size(); ++used) {
    const Event& e = queue_[used];
    // One press and one release per frame at most: a release that follows this frame's press (a quick
    // click or tap) waits for the next frame, so the press is seen as held for one frame.
    if ((e.kind == EventKind::Up && down_) || (e.kind == EventKind::Down && up_)) break;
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
  queue_.erase(queue_.begin(), queue_.begin() + static_cast<long>(used));
  if (devices_.apply()) hadEvents_ = true;
}

}  // namespace engine
