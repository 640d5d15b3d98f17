/*
 * Turns its object once and destroys it, with the tween and the live() routine both timed by dtime
 * so they end together.
 */
#include "ball/obstacles/DarkCloud.h"

#include "engine/core/Engine.h"
#include "engine/scene/FieldReader.h"

void DarkCloud::readFields(engine::FieldReader& r) { r.read("dtime", dtime); }

void DarkCloud::start() {
  engine::GameObject* o = gameObject();
  engine().tweens().rotate(o, o->localRotation() + 360, dtime);
  startRoutine(live());
}

engine::Routine DarkCloud::live() {
  co_await engine::wait(dtime);
  engine().destroy(gameObject());
}
