/*
 * Turns changes of a behaviour's own switch and of its object's active state into paired onEnable
 * and onDisable calls. Both paths share enabledCalled_, which keeps either hook from running twice
 * in a row, while awake and start are queued with the engine.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/Engine.h"

namespace engine {

void Behaviour::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  GameObject* o = gameObject();
  // Until the object is active and awoken only the switch is stored; onActiveChanged reads it
  // later.
  if (!o || !o->activeInHierarchy() || !awoken_) return;
  if (enabled && !enabledCalled_) {
    becameEnabled();
  } else if (!enabled && enabledCalled_) {
    // Cleared before the hook, so an onDisable that calls setEnabled(true) gets its onEnable.
    enabledCalled_ = false;
    onDisable();
  }
}

void Behaviour::becameEnabled() {
  enabledCalled_ = true;
  onEnable();
  if (!started_) engine().queueStart(this);
}

RoutineHandle Behaviour::startRoutine(Routine routine) {
  if (!gameObject() || !gameObject()->activeInHierarchy()) return {};
  return engine().routines().start(std::move(routine), this);
}

void Behaviour::stopRoutine(const RoutineHandle& handle) { engine().routines().stop(handle); }

void Behaviour::stopAllRoutines() { engine().routines().stopAll(this); }

bool Behaviour::receiveMessage(std::string_view name) {
  bool any = false;
  // A handler may register more messages and make the vector reallocate, hence the index and the
  // copied function.
  for (size_t i = 0; i < messages_.size(); ++i)
    if (messages_[i].first == name) {
      auto fn = messages_[i].second;
      fn();
      any = true;
    }
  return any;
}

void Behaviour::onAttach() {
  engine().registerBehaviour(this);
  if (gameObject()->activeInHierarchy()) engine().queueAwake(this);
}

void Behaviour::onActiveChanged(bool active) {
  if (active) {
    if (!awoken_) {
      engine().queueAwake(this);
    } else if (enabled_ && !enabledCalled_) {
      becameEnabled();
    }
  } else {
    // Deactivating the object ends the routines; setEnabled(false) leaves them running.
    stopAllRoutines();
    if (enabledCalled_) {
      enabledCalled_ = false;
      onDisable();
    }
  }
}

void Behaviour::onDetach() {
  stopAllRoutines();
  engine().unregisterBehaviour(this);
}

}  // namespace engine
