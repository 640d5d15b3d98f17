#pragma once
// Which interface elements lie under a screen point: active images and texts with raycastTarget set,
// inside their masks, not under a canvas group that blocks raycasts; topmost (drawn last) first.
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

class Canvas;

class UiRaycast {
 public:
  // Hits on every visible canvas, topmost first.
  static std::vector<GameObject*> raycastAll(Engine& engine, Vec2 screenPoint, Vec2 screen);
  // Hits on one canvas, topmost first.
  static std::vector<GameObject*> raycast(const Canvas& canvas, Vec2 screenPoint, Vec2 screen);
  // Every visible canvas of the engine, in drawing order (lowest first).
  static std::vector<Canvas*> canvases(Engine& engine);
};

}  // namespace engine
