/*
 * Turns a share of the bar into a slider value, a fill amount and a marker position. awake
 * publishes the instance and measures the bar, and UpdateDisplay then does all the drawing, also
 * for ResetBar and IsFull.
 */
#include "play/ProgressBarScript.h"

#include "engine/core/Engine.h"
#include "engine/scene/FieldReader.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

void ProgressBarScript::readFields(engine::FieldReader& r) {
  slider = r.component<engine::Slider>("slider");
  fillobj = r.object("fillobj");
  curobj = r.object("curobj");
  tiaoparticle = r.object("tiaoparticle");
}

void ProgressBarScript::awake() {
  Instance = this;
  if (!slider) slider = gameObject()->getComponent<engine::Slider>();
  if (auto* rt = fillobj ? fillobj->getComponent<engine::RectTransform>() : nullptr) width = rt->sizeDelta.x;
  // Has to precede ResetBar, which scales by maxWidth.
  if (slider) maxWidth = slider->maxValue;
  ResetBar();
}

void ProgressBarScript::onDestroy() {
  if (Instance == this) Instance = nullptr;
}

float ProgressBarScript::shown() const {
  if (!slider || maxWidth <= 0) return 0;
  return slider->value / maxWidth;
}

void ProgressBarScript::UpdateDisplay(float x) {
  if (!slider) return;
  float value = maxWidth * x;
  if (value >= maxWidth) value = maxWidth;
  // Compared before setValue, since afterwards the old value is gone.
  bool changed = value != slider->value;
  slider->setValue(value);
  float share = shown();
  if (auto* img = fillobj ? fillobj->getComponent<engine::Image>() : nullptr) img->fillAmount = share;
  // Measured from the middle of the fill: at width 200 a share of 0.75 puts the marker at 50, and
  // an empty bar at -100.
  if (auto* rt = curobj ? curobj->getComponent<engine::RectTransform>() : nullptr)
    rt->anchoredPosition.x = (share - 0.5f) * width;
  // A still bar leaves a still screen still.
  if (changed) engine().markDirty();
}

void ProgressBarScript::ResetBar() { UpdateDisplay(0); }

// Asking has a side effect: a second call straight after a true answer gives false.
bool ProgressBarScript::IsFull() {
  if (!slider || slider->value < maxWidth) return false;
  ResetBar();
  return true;
}
