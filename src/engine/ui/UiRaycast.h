#pragma once
// Which interface elements lie under a screen point: active images and texts with raycastTarget set,
// inside their masks, not under a canvas group that blocks raycasts; topmost (drawn last) first.
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

class Canvas;

// The elements that catch the pointer on every visible canvas, laid out once for a screen size, for
// testing many points against an interface that does not change between them.
class UiTargets {
 public:
  // Lays out every visible canvas of the engine for the screen size.
  UiTargets(Engine& engine, Vec2 screen);
  // True when some element catches the point (what a non-empty UiRaycast::raycastAll says).
  bool hits(Vec2 point) const;

 private:
  struct Target {
    GameObject* object;
    Rect rect;
    bool clipped;
    Rect clip;
    bool contains(Vec2 point) const { return rect.contains(point) && (!clipped || clip.contains(point)); }
  };
  std::vector<Target> targets_;  // topmost first
};

class UiRaycast {
 public:
  // Hits on every visible canvas, topmost first.
  static std::vector<GameObject*> raycastAll(Engine& engine, Vec2 screenPoint, Vec2 screen);
  // True when raycastAll would hit something (without gathering the hits).
  static bool hitsAny(Engine& engine, Vec2 screenPoint, Vec2 screen);
  // Hits on one canvas, topmost first.
  static std::vector<GameObject*> raycast(const Canvas& canvas, Vec2 screenPoint, Vec2 screen);
  // Every visible canvas of the engine, in drawing order (lowest first).
  static std::vector<Canvas*> canvases(Engine& engine);
};

}  // namespace engine
