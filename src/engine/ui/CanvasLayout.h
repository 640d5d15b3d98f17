#pragma once
// Lays out one canvas tree for a screen size: every active element's screen rectangle (pixels,
// y down), its mask clip, its effective alpha and whether it takes pointer events, in drawing order
// (parents before children, siblings in order). Stores each element's rectangle in its RectTransform.
// An object's z rotation turns it and its children about its pivot on screen; the rectangle stays the
// unturned one (hit tests and mask clips are axis-aligned), the turn is given by `center` and `rotation`.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {

class Button;
class Canvas;
class Image;
class Mask;
class Text;

struct UiNode {
  GameObject* object = nullptr;
  Rect rect;                  // screen pixels, y down
  bool clipped = false;       // a mask above limits it
  Rect clip;                  // screen pixels
  float alpha = 1;            // product of the canvas groups above (and its own)
  bool blocksRaycasts = true; // no canvas group above turns raycasts off
  bool interactable = true;   // no canvas group above turns interaction off
  float scale = 1;            // accumulated uniform scale (for text sizes)
  bool pressedLook = false;   // lies below a pressed button
  Vec2 center;                // screen pixels: the rectangle's centre after the turns above and its own
  float rotation = 0;         // degrees, clockwise on screen: its own turn and its parents'
  Image* image = nullptr;     // the element's own image, if any
  Text* text = nullptr;       // the element's own text, if any
  Button* button = nullptr;   // the element's own button, if any
  Mask* mask = nullptr;       // the element's own mask, if any
};

class CanvasLayout {
 public:
  // Lays out the canvas on its object for the screen size.
  static std::vector<UiNode> layout(const Canvas& canvas, Vec2 screen);
  // Lays out the canvas into `out` (cleared first), reusing its storage.
  static void layoutInto(const Canvas& canvas, Vec2 screen, std::vector<UiNode>& out);
  // The screen rectangle of one element (lays out its canvas); empty when it is not on a canvas.
  static Rect screenRectOf(const GameObject& object, Vec2 screen);
};

}  // namespace engine
