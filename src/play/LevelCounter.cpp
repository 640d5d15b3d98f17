/*
 * Keeps the first live instance in a static pointer, which a duplicate leaves untouched when it is
 * destroyed.
 */
#include "play/LevelCounter.h"

#include "engine/core/Engine.h"

void LevelCounter::awake() {
  if (THIS && THIS != this) {
    engine().destroy(gameObject());
    return;
  }
  THIS = this;
  if (!gameObject()->parent()) engine().scenes().dontDestroyOnLoad(gameObject());
}

void LevelCounter::onDestroy() {
  if (THIS == this) THIS = nullptr;
}
