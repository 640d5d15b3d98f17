/*
 * Converts between world units and screen pixels for an orthographic view and picks an engine's
 * main camera. Both point conversions share one scale and one view height, so they stay inverses
 * with a bottom inset too. Attached cameras register in a shared list that main() scans before it
 * resorts to walking the objects.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <climits>

#include "engine/core/Engine.h"

namespace engine {

Vec2 Camera::center() const { return gameObject() ? gameObject()->position().xy() : Vec2{}; }

Vec2 Camera::halfExtents(Vec2 screen) const {
  float h = orthographicSize;
  // Size 5 on a 1600x800 screen gives 10 by 5; a screen without height gives a square.
  return {screen.y > 0 ? h * screen.x / screen.y : h, h};
}

Rect Camera::screenRect(Vec2 screen) const {
  float h = viewHeight(screen);
  // A 200 pixel inset on 1000x2000 leaves height 1800, width 900 and x 50.
  float w = h == screen.y ? screen.x : screen.x * h / screen.y;
  return {(screen.x - w) * 0.5f, 0, w, h};
}

Vec2 Camera::screenToWorld(Vec2 p, Vec2 screen) const {
  float upp = unitsPerPixel(screen);
  Vec2 c = center();
  return {c.x + (p.x - screen.x * 0.5f) * upp, c.y - (p.y - viewHeight(screen) * 0.5f) * upp};
}

Vec2 Camera::worldToScreen(Vec2 w, Vec2 screen) const {
  float upp = unitsPerPixel(screen);
  Vec2 c = center();
  return {screen.x * 0.5f + (w.x - c.x) / upp, viewHeight(screen) * 0.5f - (w.y - c.y) / upp};
}

Rect Camera::viewRect(Vec2 screen) const {
  Vec2 h = halfExtents(screen), c = center();
  return {c.x - h.x, c.y - h.y, 2 * h.x, 2 * h.y};
}

std::vector<Camera*>& Camera::live() {
  static std::vector<Camera*> cameras;
  return cameras;
}

void Camera::onAttach() { live().push_back(this); }

void Camera::onDetach() { std::erase(live(), this); }

Camera* Camera::main(Engine& engine) {
  // Usually one camera wins outright; a tie on depth goes to the first in scene order, as below.
  Camera* best = nullptr;
  int ties = 0;
  for (Camera* c : live()) {
    GameObject* o = c->gameObject();
    // The list spans all engines, so cameras of others are passed over.
    if (!o || &o->engine() != &engine || !c->visible || !o->activeInHierarchy()) continue;
    // A lower depth restarts the tie count: depths 1, 1, 0 end with no ties.
    if (!best || c->depth < best->depth) best = c, ties = 0;
    else if (c->depth == best->depth) ++ties;
  }
  if (ties == 0 && best) {
    // Objects of a scene still being built are not on screen yet.
    Scene* home = best->gameObject()->scene();
    for (Scene* s : engine.scenes().scenes())
      if (s == home) return best;
  }
  if (!best) return nullptr;
  best = nullptr;
  // The strict comparison keeps the first camera visited among equals.
  engine.forEachObject([&](GameObject& o) {
    if (!o.activeInHierarchy()) return;
    for (Camera* c : o.getComponents<Camera>())
      if (c->visible && (!best || c->depth < best->depth)) best = c;
  });
  return best;
}

}  // namespace engine
