/*
 * Finds the object that closes the shown tutorial and gives the centre of its rectangle on the
 * screen.
 */
#include "tutorial/TutorialTap.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/CanvasLayout.h"
#include "ui/Dialogs.h"

namespace {
std::optional<engine::Vec2> centreOf(engine::Engine& e, engine::GameObject* o) {
  if (!o || !o->activeInHierarchy()) return std::nullopt;
  engine::Rect r = engine::CanvasLayout::screenRectOf(*o, e.input().screenSize());
  // A closer without area gives no point, just like a hidden one.
  if (r.w <= 0 || r.h <= 0) return std::nullopt;
  return r.center();
}
}  // namespace

std::optional<engine::Vec2> ShownTutorialTapPoint(engine::Engine& e) {
  engine::GameObject* closer = ShownTutorialCloser(e);
  return closer ? centreOf(e, closer) : std::nullopt;
}
