/*
 * Scrolls the map by pointer: lateUpdate turns the drag into map units, lets the view glide on
 * after release, clamps its centre and shifts the content the opposite way. SetPosition only
 * stores a clamped centre; the content follows at the next lateUpdate.
 */
#include "ui/MapCamera.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/scene/FieldReader.h"
#include "engine/ui/RectTransform.h"
#include "play/GameObjects.h"

namespace {
// Reference width of the canvas: map units are canvas units of the 1080-wide reference screen.
constexpr float kReferenceWidth = 1080;
}  // namespace

void MapCamera::readFields(engine::FieldReader& r) {
  content = r.component<engine::RectTransform>("content");
  r.read("boundsMin", boundsMin);
  r.read("boundsMax", boundsMax);
}

engine::Vec2 MapCamera::Clamp(engine::Vec2 p, engine::Vec2 min, engine::Vec2 max, engine::Vec2 half) {
  auto axis = [](float v, float lo, float hi, float h) {
    // Bounds -540..540 with half 540 give centre 0; on a smaller map the limits lo + h and hi - h
    // would cross.
    if (hi - lo <= 2 * h) return (lo + hi) / 2;
    return std::fmin(std::fmax(v, lo + h), hi - h);
  };
  return {axis(p.x, min.x, max.x, half.x), axis(p.y, min.y, max.y, half.y)};
}

engine::Vec2 MapCamera::viewHalf() const {
  engine::Vec2 screen = engine().input().screenSize();
  // A 1080 x 1920 screen gives halves of 540 and 960; the fallback ratio avoids dividing by a zero
  // width.
  float aspect = screen.x > 0 ? screen.y / screen.x : 16.0f / 9.0f;
  return {kReferenceWidth / 2, kReferenceWidth / 2 * aspect};
}

void MapCamera::SetPosition(engine::Vec2 p) { position = Clamp(p, boundsMin, boundsMax, viewHalf()); }

void MapCamera::lateUpdate() {
  engine::Engine& e = engine();
  engine::Input& in = e.input();
  engine::Vec2 screen = in.screenSize();
  float toMap = screen.x > 0 ? kReferenceWidth / screen.x : 1;
  float dt = e.time().deltaTime;
  if (in.pointerDown()) {
    touched = true;
    prevPointer_ = in.pointerPosition();
    // A new press stops a glide still running.
    deltaV = 0;
    SetActiveAt(e, "Canvas/MenuSettings", false);
  } else if (touched && in.pointerHeld()) {
    // Screen y grows downwards; dragging down shows what lies above.
    float dy = (in.pointerPosition().y - prevPointer_.y) * toMap;
    prevPointer_ = in.pointerPosition();
    position.y += dy;
    if (dt > 0) deltaV = dy / dt;
  } else {
    touched = false;
    if (std::fabs(deltaV) > 1) {
      position.y += deltaV * dt;
      // Each frame takes 10 * dt off the speed, about a sixth at 60 fps; the floor at 0 keeps a
      // frame longer than 0.1 s from reversing the glide.
      deltaV *= std::fmax(0.0f, 1 - 10 * dt);
    } else {
      deltaV = 0;
    }
  }
  SetPosition(position);
  if (content) {
    engine::Vec2 placed{-position.x, -position.y};
    if (content->anchoredPosition.x != placed.x || content->anchoredPosition.y != placed.y) {
      content->anchoredPosition = placed;
      e.markDirty();
    }
  }
}
