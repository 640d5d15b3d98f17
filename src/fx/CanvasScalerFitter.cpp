/*
 * Sets the canvas scaler's match value at awake and again whenever the screen size differs from
 * applied_.
 */
#include "fx/CanvasScalerFitter.h"

#include "engine/core/Engine.h"
#include "engine/ui/CanvasScaler.h"

float CanvasScalerFitter::MatchFor(float width, float height) {
  // The height test comes first to avoid dividing by zero; 1080 x 2400 gives 0.45, hence 0.25.
  return height > 0 && width / height <= 0.5f ? 0.25f : 1.0f;
}

void CanvasScalerFitter::awake() { Apply(); }

// The desktop window can be resized; the match follows it.
void CanvasScalerFitter::update() {
  if (engine().input().screenSize() != applied_) Apply();
}

void CanvasScalerFitter::Apply() {
  engine::Vec2 screen = engine().input().screenSize();
  applied_ = screen;
  if (auto* s = gameObject()->getComponent<engine::CanvasScaler>()) s->matchWidthOrHeight = MatchFor(screen.x, screen.y);
}
