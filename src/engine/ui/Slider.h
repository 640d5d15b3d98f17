#pragma once
// A value bar: the fill object's rectangle spans the fraction (value - min) / (max - min) of its
// parent horizontally (from the left), updated by the layout pass.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {

class GameObject;

class Slider : public Component {
 public:
  float value = 0;
  float minValue = 0;
  float maxValue = 1;
  Handle<GameObject> fillRect;     // the fill object
  std::string fillRectPath;        // or its path below the slider ("Fill Area/Fill") for scene data
  bool interactable = false;       // dragging is not used by the game

  // value mapped to 0..1 (0 when max equals min).
  float normalizedValue() const;
  void setValue(float v) { value = v < minValue ? minValue : (v > maxValue ? maxValue : v); }
  // The fill object (fillRect, else the path below the slider), or null.
  GameObject* fillObject() const;
};

}  // namespace engine
