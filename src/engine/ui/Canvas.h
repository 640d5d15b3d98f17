#pragma once
// The root of an interface tree. Its rectangle is the whole screen (in canvas units = pixels / scale
// factor of its CanvasScaler, if any). Overlay canvases draw over the world in sortingOrder; camera
// canvases sort with the world's sprites by sorting layer and order (backgrounds behind the board).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Canvas : public Component {
 public:
  enum class RenderMode { Overlay, Camera };
  RenderMode renderMode = RenderMode::Overlay;
  std::string sortingLayer = "Default";  // camera canvases
  int sortingOrder = 0;
  bool visible = true;                   // the canvas's own switch

  // Screen pixels per canvas unit (from the CanvasScaler on the same object, else 1).
  float scaleFactor(Vec2 screen) const;
  // The canvas's size in canvas units for a screen size.
  Vec2 size(Vec2 screen) const { return screen / scaleFactor(screen); }

 protected:
  // A canvas keeps itself on its engine's list of canvases while it exists.
  void onAttach() override;
  void onDetach() override;
};

}  // namespace engine
