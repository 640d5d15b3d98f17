/*
 * Finds a canvas's scale and keeps the canvas on its engine's list from attach to detach.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasScaler.h"

namespace engine {

// Without an object or a CanvasScaler, one canvas unit is one pixel.
float Canvas::scaleFactor(Vec2 screen) const {
  if (gameObject())
    if (auto* s = gameObject()->getComponent<CanvasScaler>()) return s->scaleFactor(screen);
  return 1;
}

void Canvas::onAttach() { gameObject()->engine().listComponent(this); }

void Canvas::onDetach() { gameObject()->engine().unlistComponent(this); }

}  // namespace engine
