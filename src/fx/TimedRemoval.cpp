/*
 * Three timers that take an object off the screen: the first hands its delay to the engine's
 * destroy call, the other two wait in a routine that starts anew each time the object is enabled.
 */
#include "fx/TimedRemoval.h"

#include "engine/core/Engine.h"
#include "engine/scene/FieldReader.h"

void DestroyParticle::readFields(engine::FieldReader& r) { r.read("wait_seconds", wait_seconds); }

void DestroyParticle::start() { engine().destroy(gameObject(), wait_seconds); }

void DestroySelf::readFields(engine::FieldReader& r) { r.read("delay", delay); }

void DestroySelf::onEnable() { startRoutine(Remove()); }

engine::Routine DestroySelf::Remove() {
  co_await engine::wait(delay);
  engine().destroy(gameObject());
}

void AutoDestroy::onEnable() { startRoutine(Hide()); }

engine::Routine AutoDestroy::Hide() {
  co_await engine::wait(kShownSeconds);
  gameObject()->setActive(false);
}
