#pragma once
// An interface picture filling its rectangle; fill amount cuts it for bars and radial timers.
#include <string>

#include "engine/render/DrawList.h"
#include "engine/ui/Graphic.h"

namespace engine {

class SpriteCatalog;

class Image : public Graphic {
 public:
  std::string sprite;                  // picture name; empty draws a plain colour rectangle
  bool preserveAspect = false;         // fit the picture inside the rectangle keeping its shape
  FillMethod fillMethod = FillMethod::None;
  float fillAmount = 1;                // 0..1
  int fillOrigin = 0;                  // Horizontal: 0 left, 1 right; Vertical: 0 bottom, 1 top
  bool fillClockwise = true;

  // Changes the picture.
  void setSprite(std::string name) { sprite = std::move(name); }
  // Sets the object's RectTransform size to the picture's pixel size.
  void setNativeSize(const SpriteCatalog& catalog);
};

}  // namespace engine
