/*
 * Uses a static map from object name to handle to decide which copy stays.
 */
#include "fx/NotUnload.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

void NotUnload::awake() {
  engine::GameObject* o = gameObject();
  auto it = kept.find(o->name());
  // An entry whose object is gone does not block the name; the newcomer takes it over.
  if (it != kept.end() && it->second && it->second.get() != o) {
    engine().destroy(o);
    return;
  }
  kept[o->name()] = o;
  keeper_ = true;
  // Only a root outlives its scene.
  if (o->parent())
    engine::Log::warning("NotUnload: " + o->path() + " is not a root object; it stays with its screen");
  else
    engine().scenes().dontDestroyOnLoad(o);
}

void NotUnload::onDestroy() {
  // A rejected copy never became keeper, so its destruction leaves the kept copy's entry alone.
  if (!keeper_) return;
  auto it = kept.find(gameObject()->name());
  if (it != kept.end() && it->second.get() == gameObject()) kept.erase(it);
}
