#include "engine/render/Camera.h"

#include <climits>

#include "engine/core/Engine.h"

namespace engine {

Vec2 Camera::center() const { return gameObject() ? gameObject()->position().xy() : Vec2{}; }

Vec2 Camera::halfExtents(Vec2 screen) const {
  float h = orthographicSize;
  return {screen.y > 0 ? h * screen.x / screen.y : h, h};
}

Vec2 Camera::screenToWorld(Vec2 p, Vec2 screen) const {
  float upp = unitsPerPixel(screen);
  Vec2 c = center();
  return {c.x + (p.x - screen.x * 0.5f) * upp, c.y - (p.y - screen.y * 0.5f) * upp};
}

Vec2 Camera::worldToScreen(Vec2 w, Vec2 screen) const {
  float upp = unitsPerPixel(screen);
  Vec2 c = center();
  return {screen.x * 0.5f + (w.x - c.x) / upp, screen.y * 0.5f - (w.y - c.y) / upp};
}

Rect Camera::viewRect(Vec2 screen) const {
  Vec2 h = halfExtents(screen), c = center();
  return {c.x - h.x, c.y - h.y, 2 * h.x, 2 * h.y};
}

Camera* Camera::main(Engine& engine) {
  Camera* best = nullptr;
  engine.forEachObject([&](GameObject& o) {
    if (!o.activeInHierarchy()) return;
    for (Camera* c : o.getComponents<Camera>())
      if (c->visible && (!best || c->depth < best->depth)) best = c;
  });
  return best;
}

}  // namespace engine
