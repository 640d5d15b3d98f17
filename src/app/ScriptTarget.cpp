/*
 * Turns an object path into the screen point a script should tap, or a reason why it cannot. The
 * object is looked up, its point is worked out from its canvas rectangle or through the main
 * camera, and a UI raycast at that point then decides whether a finger would reach it. Nothing is
 * pressed here; the caller does that with the returned point.
 */
#include "app/ScriptTarget.h"

#include <cstdio>

#include "engine/render/Camera.h"
#include "engine/ui/CanvasLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRaycast.h"
#include "play/GameObjects.h"

namespace {

// True when a lies within b's tree (a is b or below it).
bool within(const engine::GameObject* a, const engine::GameObject* b) {
  for (; a; a = a->parent())
    if (a == b) return true;
  return false;
}

std::string at(engine::Vec2 p) {
  char text[64];
  std::snprintf(text, sizeof text, "(%.0f, %.0f)", p.x, p.y);
  return text;
}

}  // namespace

std::optional<engine::Vec2> TapPointOf(engine::Engine& e, const std::string& path, std::string& error) {
  engine::GameObject* o = FindAny(e, path);
  if (!o) {
    error = "no object '" + path + "'";
    return std::nullopt;
  }
  if (!o->activeInHierarchy()) {
    error = "'" + path + "' is inactive";
    return std::nullopt;
  }
  engine::Vec2 screen = e.input().screenSize();
  engine::Vec2 p{};
  bool ui = o->getComponent<engine::RectTransform>() != nullptr;
  if (ui) {
    engine::Rect r = engine::CanvasLayout::screenRectOf(*o, screen);
    if (r.w <= 0 || r.h <= 0) {
      error = "'" + path + "' is not on a visible canvas";
      return std::nullopt;
    }
    p = r.center();
  } else {
    engine::Camera* cam = engine::Camera::main(e);
    if (!cam) {
      error = "no camera shows '" + path + "'";
      return std::nullopt;
    }
    p = cam->worldToScreen(o->position().xy(), screen);
  }
  // The far edges are outside: on a 1080-wide screen x = 1079 passes and x = 1080 fails.
  if (p.x < 0 || p.y < 0 || p.x >= screen.x || p.y >= screen.y) {
    error = "'" + path + "' is off the screen at " + at(p);
    return std::nullopt;
  }
  std::vector<engine::GameObject*> hits = engine::UiRaycast::raycastAll(e, p, screen);
  if (ui) {
    if (hits.empty()) {
      error = "'" + path + "' takes no taps at its centre " + at(p);
      return std::nullopt;
    }
    // The topmost element there must be the object, a part of it, or the element it is a part of.
    if (!within(hits.front(), o) && !within(o, hits.front())) {
      // A button hit through its own label passes the first test, a label whose button is hit
      // passes the second, and a sibling lying on top fails both.
      error = "'" + path + "' is covered at " + at(p) + " by '" + hits.front()->path() + "'";
      return std::nullopt;
    }
  } else if (!hits.empty()) {
    // For a world object it is the other way round: no UI hit is the good case, and any hit blocks
    // the tap.
    error = "'" + path + "' is covered at " + at(p) + " by '" + hits.front()->path() + "'";
    return std::nullopt;
  }
  return p;
}
