/*
 * Moves an object along Path by spending a distance allowance each frame. Move puts it on the
 * start and stores the next and final indices; update walks toward them and calls the stored
 * action on arrival. Path must be filled before Move and must not shrink during a walk, because
 * update indexes it unchecked.
 */
#include "ui/WaypointsMover.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/scene/FieldReader.h"
#include "engine/ui/RectTransform.h"

namespace {
engine::Vec2 positionOf(engine::GameObject* o) {
  auto* rt = o->getComponent<engine::RectTransform>();
  return rt ? rt->anchoredPosition : engine::Vec2{};
}
void setPosition(engine::GameObject* o, engine::Vec2 p) {
  if (auto* rt = o->getComponent<engine::RectTransform>()) rt->anchoredPosition = p;
}
}  // namespace

void WaypointsMover::readFields(engine::FieldReader& r) { r.read("Speed", Speed); }

void WaypointsMover::Place(int index) {
  if (index < 0 || index >= int(Path.size())) return;
  setPosition(gameObject(), Path[index]);
  engine().markDirty();
}

void WaypointsMover::Move(int from, int to, std::function<void()> finished) {
  if (_isRunning || from < 0 || to < 0 || from >= int(Path.size()) || to >= int(Path.size())) return;
  Place(from);
  _finishInd = to;
  // From 2 to 5 the first target is 3, from 5 to 2 it is 4. With from == to the walk ends on the
  // next update, which still calls the action.
  _nextInd = from == to ? to : (from < to ? from + 1 : from - 1);
  _finishedAction = std::move(finished);
  _isRunning = true;
}

void WaypointsMover::update() {
  if (!_isRunning) return;
  float step = Speed * engine().time().deltaTime;
  engine::Vec2 p = positionOf(gameObject());
  // One frame may pass several waypoints: with a step of 25 and points 10 apart, it passes two and
  // stops 5 beyond the second.
  while (_isRunning) {
    engine::Vec2 target = Path[_nextInd];
    engine::Vec2 d = target - p;
    float dist = std::sqrt(d.x * d.x + d.y * d.y);
    if (dist > step) {
      p = p + d * (step / dist);
      break;
    }
    p = target;
    step -= dist;
    if (_nextInd == _finishInd) {
      _isRunning = false;
    } else {
      _nextInd += _nextInd < _finishInd ? 1 : -1;
    }
  }
  setPosition(gameObject(), p);
  engine().markDirty();
  if (!_isRunning && _finishedAction) {
    // The action is moved out and the member cleared before the call, so the action may itself
    // call Move and store a new one.
    auto action = std::move(_finishedAction);
    _finishedAction = nullptr;
    action();
  }
}
