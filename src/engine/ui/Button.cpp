/*
 * Runs a button's click: the count first, then onClick, then the listeners.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::click() {
  ++clicks_;
  if (onClick) onClick();
  // Loops over a copy, so a listener may add or clear listeners without breaking the loop.
  auto listeners = listeners_;
  for (auto& fn : listeners)
    if (fn) fn();
}

}  // namespace engine
