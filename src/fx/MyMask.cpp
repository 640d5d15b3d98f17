/*
 * Turns the object's screen rectangle into a world rectangle through the main camera and hands it
 * to the child's particle emitter as a clip. The rectangle last converted is stored, and
 * lateUpdate compares against it so that the conversion runs only after a change.
 */
#include "fx/MyMask.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/ui/CanvasLayout.h"
#include "engine/ui/RectTransform.h"

void MyMask::awake() { Pass(); }

// The rectangle moves with layout, scrolling and window size: follow it after each frame's layout.
void MyMask::lateUpdate() {
  if (!gameObject()->getComponent<engine::RectTransform>()) return;
  if (!(engine::CanvasLayout::screenRectOf(*gameObject(), engine().input().screenSize()) == applied_)) Pass();
}

void MyMask::Pass() {
  auto* rect = gameObject()->getComponent<engine::RectTransform>();
  auto* cam = engine::Camera::main(engine());
  // Returns before storing the rectangle, so once a camera exists lateUpdate still sees a
  // difference and passes it on.
  if (!rect || !cam) return;
  engine::Vec2 screen = engine().input().screenSize();
  applied_ = engine::CanvasLayout::screenRectOf(*gameObject(), screen);
  engine::Vec2 a = cam->screenToWorld({applied_.x, applied_.y}, screen);
  engine::Vec2 b = cam->screenToWorld({applied_.x + applied_.w, applied_.y + applied_.h}, screen);
  // Screen y runs down, so the two corners can swap order in the world: a.y = 3 and b.y = 1 must
  // give _MinY 1 and _MaxY 3, or the clip height would be negative.
  _MinX = std::min(a.x, b.x);
  _MaxX = std::max(a.x, b.x);
  _MinY = std::min(a.y, b.y);
  _MaxY = std::max(a.y, b.y);
  if (engine::GameObject* child = gameObject()->find(kParticleChild))
    if (auto* particles = child->getComponent<engine::ParticleEmitter>()) particles->setClip(Corners());
}
