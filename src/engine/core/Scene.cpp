/*
 * Owns the loaded scenes and carries out requests to load and unload them. Requests are only
 * queued when made; applyPending performs the unloads first, then the loads that are due, each
 * through loadNow. One persistent scene stands apart from the loaded ones and is untouched by
 * replacement. The list given to callers is separate from the owning one, so relist must follow
 * each change to scenes_.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

// Defined here, where GameObject is a complete type, as destroying the owned roots requires.
SceneManager::~SceneManager() = default;

bool SceneManager::loadNow(const std::string& name, LoadMode mode, std::string* error) {
  if (!builder_) {
    if (error) *error = "no scene builder installed";
    Log::error("cannot load scene '" + name + "': no scene builder installed");
    return false;
  }
  // The new scene is built first; the old ones go only once it is known to be good, and before
  // any of the new behaviours wake up (so name lookups in awake see the new scene alone).
  std::vector<Scene*> old;
  if (mode == LoadMode::Single)
    for (auto& s : scenes_) old.push_back(s.get());
  auto scene = std::make_unique<Scene>(name);
  Scene* raw = scene.get();
  scenes_.push_back(std::move(scene));
  relist();
  std::string why;
  engine_.beginBatch();
  bool ok = builder_(engine_, *raw, why);
  if (!ok) {
    while (!raw->roots_.empty()) engine_.destroyImmediate(raw->roots_.back().get());
    std::erase_if(scenes_, [raw](auto& s) { return s.get() == raw; });
    relist();
  } else {
    for (Scene* s : old)
      while (!s->roots_.empty()) engine_.destroyImmediate(s->roots_.back().get());
    std::erase_if(scenes_, [&old](auto& s) { return std::find(old.begin(), old.end(), s.get()) != old.end(); });
    relist();
  }
  engine_.endBatch();
  if (!ok) {
    Log::error("cannot load scene '" + name + "': " + why);
    if (error) *error = why;
    return false;
  }
  engine_.markDirty();
  return true;
}

void SceneManager::load(const std::string& name, LoadMode mode) {
  // A notBefore of 0 makes the request due at the next applyPending. The state is created although
  // nobody reads it, because applyPending writes to it unconditionally.
  pending_.push_back({name, mode, std::make_shared<AsyncLoad::State>(), 0});
}

AsyncLoad SceneManager::loadAsync(const std::string& name, LoadMode mode) {
  AsyncLoad op;
  op.state_ = std::make_shared<AsyncLoad::State>();
  // Asked for in frame 100, the load is held back until applyPending sees frame 102.
  pending_.push_back({name, mode, op.state_, engine_.time().frameCount + 2});
  return op;
}

void SceneManager::unload(const std::string& name) { unloads_.push_back(name); }

void SceneManager::applyPending() {
  for (const std::string& name : unloads_) {
    Scene* s = find(name);
    if (!s) continue;
    while (!s->roots_.empty()) engine_.destroyImmediate(s->roots_.back().get());
    std::erase_if(scenes_, [s](auto& p) { return p.get() == s; });
    relist();
  }
  unloads_.clear();
  std::vector<Request> later;
  std::vector<Request> now;
  // Requests are split off before any load runs, so a load requested while a scene is being built
  // joins pending_ for a later call instead of changing the list being walked.
  for (auto& r : pending_) (r.notBefore <= engine_.time().frameCount ? now : later).push_back(r);
  pending_ = std::move(later);
  for (auto& r : now) {
    bool ok = loadNow(r.name, r.mode);
    r.state->failed = !ok;
    // A failed load is also marked done, so callers must check failed as well.
    r.state->done = true;
  }
}

Scene* SceneManager::activeScene() { return scenes_.empty() ? nullptr : scenes_.back().get(); }

std::string SceneManager::activeSceneName() {
  Scene* s = activeScene();
  return s ? s->name() : std::string();
}

Scene* SceneManager::find(const std::string& name) {
  for (auto& s : scenes_)
    if (s->name() == name) return s.get();
  return nullptr;
}

void SceneManager::relist() {
  // The persistent scene takes slot 0, which is why indexOf adds 1: scenes_[0] has index 1.
  list_.assign(1, &persistent_);
  for (auto& s : scenes_) list_.push_back(s.get());
}

int SceneManager::indexOf(const Scene* scene) const {
  if (scene == &persistent_) return 0;
  for (size_t i = 0; i < scenes_.size(); ++i)
    if (scenes_[i].get() == scene) return static_cast<int>(i) + 1;
  return -1;
}

void SceneManager::dontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  while (object->parent()) object = object->parent();
  Scene* from = object->scene();
  if (!from || from == &persistent_) return;
  auto it = std::find_if(from->roots_.begin(), from->roots_.end(), [&](auto& p) { return p.get() == object; });
  if (it == from->roots_.end()) return;
  // Ownership is taken out before the erase, which would otherwise destroy the object.
  std::unique_ptr<GameObject> o = std::move(*it);
  from->roots_.erase(it);
  object->scene_ = &persistent_;
  persistent_.roots_.push_back(std::move(o));
  engine_.noteTreeChange();
}

}  // namespace engine
