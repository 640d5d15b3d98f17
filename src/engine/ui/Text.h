#pragma once
// An interface text drawn inside its rectangle with a font, size, colour, alignment and outline.
#include <string>

#include "engine/render/DrawList.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Text : public Graphic {
 public:
  Text() { raycastTarget = false; }
  std::string text;
  std::string font = "Comfortaa-Bold";  // "Comfortaa-Bold", "Comfortaa-Regular", "DejaVuSans", ...
  float fontSize = 40;                  // canvas units
  TextAnchor alignment = TextAnchor::MiddleCenter;
  Color outlineColor = Color::clear();
  float outlineWidth = 0;               // canvas units; 0 = none
  bool bestFit = false;                 // shrink (down to bestFitMin) so the text fits its rectangle
  float bestFitMin = 10, bestFitMax = 40;

  void setText(std::string t) { text = std::move(t); }
};

}  // namespace engine
