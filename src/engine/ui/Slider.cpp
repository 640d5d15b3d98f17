/*
 * Turns a slider's value into a fraction and finds the object that shows it.
 */
#include "engine/ui/Slider.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

float Slider::normalizedValue() const {
  if (maxValue == minValue) return 0;
  return std::clamp((value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

GameObject* Slider::fillObject() const {
  // The handle wins over the path, which is searched again on each call.
  if (GameObject* o = fillRect.get()) return o;
  if (!fillRectPath.empty() && gameObject()) return gameObject()->find(fillRectPath);
  return nullptr;
}

}  // namespace engine
