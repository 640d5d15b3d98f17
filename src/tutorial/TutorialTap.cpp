#include "tutorial/TutorialTap.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/CanvasLayout.h"
#include "play/GameObjects.h"

namespace {
std::optional<engine::Vec2> centreOf(engine::Engine& e, engine::GameObject* o) {
  if (!o || !o->activeInHierarchy()) return std::nullopt;
  engine::Rect r = engine::CanvasLayout::screenRectOf(*o, e.input().screenSize());
  if (r.w <= 0 || r.h <= 0) return std::nullopt;
  return r.center();
}
}  // namespace

std::optional<engine::Vec2> ShownTutorialTapPoint(engine::Engine& e) {
  engine::GameObject* canvas = FindAny(e, "Canvas");
  if (!canvas) return std::nullopt;
  // Later children draw over earlier ones: the last shown tutorial is the one on top.
  auto& children = canvas->children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    engine::GameObject* o = it->get();
    if (!o->activeSelf()) continue;
    const std::string& name = o->name();
    if (name.rfind("YinDao", 0) == 0) return centreOf(e, o);
    if (name != "Tutorial") continue;
    for (auto& child : o->children()) {
      if (!child->activeSelf()) continue;
      if (engine::GameObject* close = child->find("Image/Close")) return centreOf(e, close);
      return centreOf(e, child.get());
    }
  }
  return std::nullopt;
}
