/*
 * Drives the frame loop and keeps the object tree with its lookups by name, tag and component
 * type. A new behaviour passes through queueAwake() (or endBatch()), then queueStart() and
 * callStarts(), which puts it into the hook lists that runHook() walks. Removal is mostly
 * deferred: destroy() only queues handles, and applyDestroys() delivers the hooks and deletes near
 * the end of the frame. Because hooks can change the lists being walked, loops here go by index,
 * entries turn null instead of moving, and handles are resolved again before use.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cassert>
#include <limits>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"

namespace engine {
namespace {
// The top of a chain of engines linked through previous_.
Engine* gCurrent = nullptr;
}  // namespace

// The scheduler is handed pointers into time_, so time_ must stay declared before routines_.
Engine::Engine()
    : routines_(RoutineScheduler::Clock{&time_.time, &time_.unscaledTime, &time_.frameCount}), scenes_(*this) {
  previous_ = gCurrent;
  gCurrent = this;
}

// Routines and tweens go first, so none is left to act on a dying object. The systems go after the
// objects, because deliverDestroyHooks() still calls them; applyDestroys() in between handles what
// the destroy hooks themselves queued.
Engine::~Engine() {
  routines_.clear();
  tweens_.clear();
  for (Scene* s : scenes_.scenes())
    while (!s->roots_.empty()) destroyImmediate(s->roots_.back().get());
  applyDestroys();
  systems_.clear();
  if (gCurrent == this) gCurrent = previous_;
}

Engine& Engine::current() {
  assert(gCurrent && "no engine running");
  return *gCurrent;
}

bool Engine::hasCurrent() { return gCurrent != nullptr; }

// The parent's child list or the scene's root list owns the object; the returned pointer is only
// borrowed. With no active scene, a root goes to the persistent scene.
GameObject* Engine::createObject(std::string name, GameObject* parent) {
  std::unique_ptr<GameObject> obj(new GameObject(*this, std::move(name)));
  GameObject* raw = obj.get();
  if (parent) {
    raw->parent_ = parent;
    parent->children_.push_back(std::move(obj));
    ++parent->childrenChanges_;
    raw->updateActiveInHierarchy(parent->activeInHierarchy());
  } else {
    Scene* scene = scenes_.activeScene();
    if (!scene) scene = &scenes_.persistent();
    raw->scene_ = scene;
    scene->roots_.push_back(std::move(obj));
    raw->updateActiveInHierarchy(true);
  }
  noteTreeChange();
  markDirty();
  return raw;
}

void Engine::destroy(GameObject* object, float delay) {
  if (!object || object->destroying_) return;
  // A delayed request does not set destroying_, so the object can still be destroyed sooner;
  // runFrame() then drops the entry once its handle is empty. At time 2 a delay of 0.5 falls due
  // at 2.5 in scaled time, so it waits while timeScale is 0.
  if (delay > 0) {
    timedDestroy_.push_back({Handle<GameObject>(object), time_.time + delay});
    return;
  }
  object->destroying_ = true;
  pendingDestroy_.push_back(Handle<GameObject>(object));
}

void Engine::destroy(Component* component) {
  if (component) pendingComponentDestroy_.push_back(Handle<Component>(component));
}

namespace {
GameObject* findByName(const std::vector<std::unique_ptr<GameObject>>& list, std::string_view name) {
  for (auto& o : list) {
    if (!o->activeInHierarchy()) continue;
    if (o->name() == name) return o.get();
    if (GameObject* f = findByName(o->children(), name)) return f;
  }
  return nullptr;
}

void collectTag(const std::vector<std::unique_ptr<GameObject>>& list, std::string_view tag,
                std::vector<GameObject*>& out, bool firstOnly) {
  for (auto& o : list) {
    // An inactive object hides its whole subtree from the search.
    if (!o->activeInHierarchy()) continue;
    if (o->compareTag(tag)) {
      out.push_back(o.get());
      if (firstOnly) return;
    }
    collectTag(o->children(), tag, out, firstOnly);
    if (firstOnly && !out.empty()) return;
  }
}

void walk(const std::vector<std::unique_ptr<GameObject>>& list, const std::function<void(GameObject&)>& fn) {
  // The size is read again on each turn, so objects that fn appends to this list are visited too.
  for (size_t i = 0; i < list.size(); ++i) {
    GameObject& o = *list[i];
    fn(o);
    walk(o.children(), fn);
  }
}
}  // namespace

// tagIndex_ remembers the slot, which lets tagRemoved() take the object out without a search.
void Engine::tagAdded(GameObject* object) {
  if (object->tagId() >= byTag_.size()) byTag_.resize(object->tagId() + 1);
  std::vector<GameObject*>& list = byTag_[object->tagId()];
  object->tagIndex_ = list.size();
  list.push_back(object);
}

void Engine::tagRemoved(GameObject* object) {
  // The lists are unordered (a lookup puts what it finds in walk order): the last entry takes the place.
  if (object->tagId() >= byTag_.size()) return;
  std::vector<GameObject*>& list = byTag_[object->tagId()];
  size_t i = object->tagIndex_;
  if (i >= list.size() || list[i] != object) return;
  list[i] = list.back();
  list[i]->tagIndex_ = i;
  list.pop_back();
}

GameObject* Engine::find(std::string_view nameOrPath) const {
  auto& sm = const_cast<SceneManager&>(scenes_);
  size_t slash = nameOrPath.find('/');
  if (slash != std::string_view::npos) {
    // A path starts at a root.
    std::string_view root = nameOrPath.substr(0, slash);
    // Several roots may share the name, so the search goes on to the next one when the rest of the
    // path is not found under this one.
    for (Scene* s : sm.scenes())
      for (auto& o : s->roots())
        if (o->name() == root && o->activeInHierarchy())
          if (GameObject* f = o->find(nameOrPath.substr(slash + 1)); f && f->activeInHierarchy()) return f;
    return nullptr;
  }
  // The first active one in the walk order; a name many objects share is walked for as before.
  constexpr size_t kIndexedCandidates = 8;
  auto it = byName_.find(nameOrPath);
  if (it == byName_.end()) return nullptr;
  if (it->second.size() > kIndexedCandidates) {
    for (Scene* s : sm.scenes())
      if (GameObject* f = findByName(s->roots(), nameOrPath)) return f;
    return nullptr;
  }
  GameObject* best = nullptr;
  std::vector<size_t> bestPath;
  for (GameObject* o : it->second) {
    if (!o->activeInHierarchy()) continue;
    std::vector<size_t> path = treePath(*o);
    // An empty path means the object hangs in no loaded scene, so the walk would not have met it
    // either.
    if (path.empty() || (best && !(path < bestPath))) continue;
    best = o;
    bestPath = std::move(path);
  }
  return best;
}

// Collects indices from the object up to its scene, then reverses them: child 2 of root 1 in scene
// 0 gathers 2, 1, 0 and returns {0, 1, 2}. Vectors compare element by element with a prefix first,
// so {0, 1} sorts before {0, 1, 2}, just as the walk meets a parent before its children.
std::vector<size_t> Engine::treePath(const GameObject& object) const {
  std::vector<size_t> path;
  path.reserve(8);
  const GameObject* o = &object;
  for (; o->parent(); o = o->parent()) {
    const auto& siblings = o->parent()->children();
    size_t i = 0;
    while (i < siblings.size() && siblings[i].get() != o) ++i;
    if (i == siblings.size()) return {};  // taken out of its parent (being deleted)
    path.push_back(i);
  }
  if (int s = scenes_.indexOf(o->scene_); s >= 0) {
    const auto& roots = o->scene_->roots();
    for (size_t r = 0; r < roots.size(); ++r) {
      if (roots[r].get() != o) continue;
      path.push_back(r);
      path.push_back(static_cast<size_t>(s));
      std::reverse(path.begin(), path.end());
      return path;
    }
  }
  return {};
}

void Engine::nameAdded(GameObject* object) { byName_[object->name()].push_back(object); }

// Looks the object up under its current name, so it must be called before the name changes.
void Engine::nameRemoved(GameObject* object) {
  auto it = byName_.find(object->name());
  if (it == byName_.end()) return;
  std::erase(it->second, object);
  if (it->second.empty()) byName_.erase(it);
}

// True with nothing added to out is a final answer: no active object has the tag. False leaves out
// untouched and tells the caller to walk the scenes instead.
bool Engine::taggedInWalkOrder(std::string_view tag, std::vector<GameObject*>& out, bool firstOnly) const {
  // Past this many objects of a tag, ordering them costs more than the walk.
  constexpr size_t kIndexedCandidates = 64;
  uint32_t id = TagTable::kUntagged;
  if (!tags_.find(tag, id)) return true;  // no object ever had it
  if (id == TagTable::kUntagged) return false;
  if (id >= byTag_.size()) return true;
  const std::vector<GameObject*>& list = byTag_[id];
  if (list.size() > kIndexedCandidates) return false;
  std::vector<std::pair<std::vector<size_t>, GameObject*>> found;
  for (GameObject* o : list) {
    // The walk goes down active objects only.
    bool active = true;
    for (const GameObject* a = o; a && active; a = a->parent()) active = a->activeInHierarchy();
    if (!active) continue;
    std::vector<size_t> path = treePath(*o);
    if (!path.empty()) found.emplace_back(std::move(path), o);
  }
  if (found.empty()) return true;
  auto earlier = [](const auto& a, const auto& b) { return a.first < b.first; };
  if (firstOnly) {
    out.push_back(std::min_element(found.begin(), found.end(), earlier)->second);
    return true;
  }
  std::sort(found.begin(), found.end(), earlier);
  for (auto& f : found) out.push_back(f.second);
  return true;
}

GameObject* Engine::findWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  if (taggedInWalkOrder(tag, out, true)) return out.empty() ? nullptr : out[0];
  for (Scene* s : const_cast<SceneManager&>(scenes_).scenes()) {
    collectTag(s->roots(), tag, out, true);
    if (!out.empty()) return out[0];
  }
  return nullptr;
}

std::vector<GameObject*> Engine::findAllWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  if (taggedInWalkOrder(tag, out, false)) return out;
  for (Scene* s : const_cast<SceneManager&>(scenes_).scenes()) collectTag(s->roots(), tag, out, false);
  return out;
}

void Engine::forEachObject(const std::function<void(GameObject&)>& fn) const {
  // By place: fn may load or unload a scene, which makes the list anew.
  for (size_t i = 0; i < scenes_.scenes().size(); ++i) walk(scenes_.scenes()[i]->roots(), fn);
}

void Engine::listComponent(Component* component) {
  for (auto& [type, list] : listed_)
    if (type == component->typeId()) return list.push_back(component);
  listed_.push_back({component->typeId(), {component}});
}

void Engine::unlistComponent(Component* component) {
  for (auto& [type, list] : listed_)
    if (type == component->typeId()) std::erase(list, component);
}

// The reference points into listed_, and listing a component of a new type can move that storage,
// so don't hold it across listComponent().
const std::vector<Component*>& Engine::listed(TypeId type) const {
  static const std::vector<Component*> kNone;
  for (auto& [t, list] : listed_)
    if (t == type) return list;
  return kNone;
}

// The index serves twice: it finds the entry again on removal, and it is the key by which
// callStarts() orders the hook lists.
void Engine::registerBehaviour(Behaviour* b) {
  b->engineIndex_ = behaviours_.size();
  behaviours_.push_back(b);
}

void Engine::unregisterBehaviour(Behaviour* b) {
  size_t i = b->engineIndex_;
  if (i < behaviours_.size() && behaviours_[i] == b) {
    // Erasing here would shift the entries under a loop in progress and make the stored indices of
    // later behaviours wrong.
    behaviours_[i] = nullptr;
    ++nullBehaviours_;
  }
  for (int h = 0; h < kHookCount; ++h) dropFromHook(static_cast<Hook>(h), b);
}

void Engine::dropFromHook(Hook hook, Behaviour* b) {
  size_t i = b->hookIndex_[hook];
  b->hookIndex_[hook] = Behaviour::kNoHookIndex;
  // The slot is compared with b first, so a behaviour that is not in this list, or was dropped
  // before, changes nothing and is not counted twice.
  if (i < hooks_[hook].size() && hooks_[hook][i] == b) {
    hooks_[hook][i] = nullptr;
    ++nullHooks_[hook];
  }
}

void Engine::runHook(Hook hook, bool snapshot) {
  // A behaviour whose hook turns out to be the empty default leaves that hook's list for good, so a
  // frame walks only the behaviours that do something in it.
  static constexpr uint8_t kEmpty[kHookCount] = {Behaviour::kFixedUpdateEmpty, Behaviour::kUpdateEmpty,
                                                 Behaviour::kLateUpdateEmpty};
  std::vector<Behaviour*>& list = hooks_[hook];
  size_t count = list.size();
  for (size_t i = 0; i < (snapshot ? count : list.size()); ++i) {
    Behaviour* b = list[i];
    if (!b || !b->started_ || !b->isActiveAndEnabled()) continue;
    if (!(b->emptyHooks_ & kEmpty[hook])) {
      switch (hook) {
        case kFixedHook: b->fixedUpdate(); break;
        case kUpdateHook: b->update(); break;
        default: b->lateUpdate(); break;
      }
    }
    // The hook may have removed the behaviour (its entry is null then) or found itself empty.
    if (list[i] == b && (b->emptyHooks_ & kEmpty[hook])) dropFromHook(hook, b);
  }
}

// Compacts a list only when it has more than 64 nulls and they make up over a quarter of it: 65
// nulls in 259 entries are removed, 65 in 260 stay. The remaining entries keep their order but
// need new indices, since dropFromHook() finds them by index.
void Engine::compactHooks() {
  for (int h = 0; h < kHookCount; ++h) {
    std::vector<Behaviour*>& list = hooks_[h];
    if (nullHooks_[h] <= 64 || nullHooks_[h] * 4 <= list.size()) continue;
    std::erase(list, nullptr);
    for (size_t i = 0; i < list.size(); ++i) list[i]->hookIndex_[h] = i;
    nullHooks_[h] = 0;
  }
}

void Engine::queueAwake(Behaviour* b) {
  if (batch_ > 0) {
    awakeQueue_.push_back(Handle<Behaviour>(b));
    return;
  }
  if (b->awoken_) return;
  // Set before the call, so that a second queueAwake() from inside awake() does not wake it again.
  b->awoken_ = true;
  b->awake();
  if (b->isActiveAndEnabled() && !b->enabledCalled_) b->becameEnabled();
}

void Engine::queueStart(Behaviour* b) { startQueue_.push_back(Handle<Behaviour>(b)); }

// Only closing the outermost batch wakes the queue. It runs in two passes, so the queued
// behaviours have had awake() before the first of them is enabled here. The queue is swapped out
// first, as awake() may open a batch of its own and fill awakeQueue_ again.
void Engine::endBatch() {
  if (--batch_ > 0) return;
  std::vector<Handle<Behaviour>> queue;
  queue.swap(awakeQueue_);
  for (auto& h : queue) {
    Behaviour* b = h.get();
    // A behaviour whose object is inactive by now leaves the queue without being woken.
    if (!b || b->awoken_ || !b->gameObject()->activeInHierarchy()) continue;
    b->awoken_ = true;
    b->awake();
  }
  for (auto& h : queue) {
    Behaviour* b = h.get();
    if (b && b->awoken_ && b->isActiveAndEnabled() && !b->enabledCalled_) b->becameEnabled();
  }
}

void Engine::callStarts() {
  // Only behaviours that became enabled since the last frame wait here; one switched off again
  // before its turn is queued anew when it is switched back on.
  std::vector<Handle<Behaviour>> started;
  // start() may enable further behaviours; they join the end of startQueue_ and still start in
  // this pass.
  for (size_t i = 0; i < startQueue_.size(); ++i) {
    Behaviour* b = startQueue_[i].get();
    if (b && !b->started_ && b->awoken_ && b->isActiveAndEnabled()) {
      b->started_ = true;
      b->start();
      started.push_back(startQueue_[i]);
    }
  }
  startQueue_.clear();
  std::vector<Behaviour*> fresh;
  // A later start() may have deleted a behaviour started earlier, so the handles are resolved once
  // more.
  for (auto& h : started)
    if (Behaviour* b = h.get()) fresh.push_back(b);
  if (fresh.empty()) return;
  // Only started behaviours get frame hooks, so the hook lists hold just those, kept in the order
  // the behaviours came (their place in behaviours_), which is the order their hooks run in.
  auto earlier = [](const Behaviour* a, const Behaviour* b) { return a->engineIndex_ < b->engineIndex_; };
  std::sort(fresh.begin(), fresh.end(), earlier);
  for (int h = 0; h < kHookCount; ++h) {
    std::vector<Behaviour*>& list = hooks_[h];
    // The nulls must go before the merge, whose comparison reads both pointers.
    std::erase(list, nullptr);
    nullHooks_[h] = 0;
    size_t middle = list.size();
    list.insert(list.end(), fresh.begin(), fresh.end());
    // Both parts are already sorted by engineIndex_: a list holding 0 and 4 with a fresh 2 becomes
    // 0, 2, 4. A behaviour that came early but started late thus still runs in its place. It
    // enters all three lists; runHook() drops it from those whose hook proves empty.
    std::inplace_merge(list.begin(), list.begin() + static_cast<long>(middle), list.end(), earlier);
    for (size_t i = 0; i < list.size(); ++i) list[i]->hookIndex_[h] = i;
  }
}

// Makes this engine the current one while the frame runs and puts the former one back at the end.
// The clock moves first, so everything called during the frame sees the same time, apart from
// fixedTime, which advances with the physics steps.
void Engine::runFrame() {
  Engine* prev = gCurrent;
  gCurrent = this;
  time_.unscaledDeltaTime = time_.step;
  time_.deltaTime = time_.step * time_.timeScale;
  time_.unscaledTime += time_.unscaledDeltaTime;
  time_.time += time_.deltaTime;
  ++time_.frameCount;

  MainThreadQueue::global().drain();
  input_.beginFrame();
  if (input_.hadEvents()) markDirty();
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i].system->beginFrame();

  time_.fixedAccumulator += time_.deltaTime;
  // After an idle gap at most one physics step is left to run. With a fixed step of 0.02 and 1
  // second accumulated, fixedTime skips ahead by 0.98 and the loop below runs once.
  if (afterIdle_ && time_.fixedAccumulator > time_.fixedDeltaTime) {
    time_.fixedTime += time_.fixedAccumulator - time_.fixedDeltaTime;
    time_.fixedAccumulator = time_.fixedDeltaTime;
  }
  // What is left over carries into the next frame: 0.05 accumulated with a step of 0.02 gives two
  // steps and keeps 0.01. The small tolerance stops rounding from putting a due step off by a
  // frame, and a fixed step of 0 would otherwise loop without end.
  while (time_.fixedDeltaTime > 0 && time_.fixedAccumulator + 1e-6f >= time_.fixedDeltaTime) {
    time_.fixedAccumulator -= time_.fixedDeltaTime;
    time_.fixedTime += time_.fixedDeltaTime;
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i].system->fixedStep(time_.fixedDeltaTime);
    runHook(kFixedHook, false);
    routines_.runPhysicsPhase();
  }

  callStarts();
  // callStarts() comes first, so a behaviour started this frame also gets its first update() in
  // it.
  runHook(kUpdateHook, true);
  routines_.runUpdatePhase();
  tweens_.update(time_.deltaTime, time_.unscaledDeltaTime);
  if (tweens_.size() > 0) markDirty();
  runHook(kLateHook, true);

  for (size_t i = 0; i < systems_.size(); ++i) systems_[i].system->render();
  routines_.runEndOfFramePhase();

  // An erased entry pulls the next one into slot i, so i moves on only when the entry stays. A due
  // object goes through destroy() and is deleted by applyDestroys() just below, in this same
  // frame.
  for (size_t i = 0; i < timedDestroy_.size();) {
    if (!timedDestroy_[i].object) {
      timedDestroy_.erase(timedDestroy_.begin() + static_cast<long>(i));
    } else if (time_.time + 1e-9 >= timedDestroy_[i].at) {
      GameObject* o = timedDestroy_[i].object.get();
      timedDestroy_.erase(timedDestroy_.begin() + static_cast<long>(i));
      destroy(o);
    } else {
      ++i;
    }
  }
  applyDestroys();
  // Scene changes wait until here, when the frame's hooks, rendering and destroys are done.
  scenes_.applyPending();
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i].system->endFrame();
  gCurrent = prev ? prev : this;
}

void Engine::runFrameAfterIdle(double seconds) {
  float step = time_.step;
  // The frame never covers less than the normal step, even when the gap was shorter.
  time_.step = float(std::max(seconds, double(step)));
  afterIdle_ = true;
  runFrame();
  afterIdle_ = false;
  time_.step = step;
}

// Scaled waits are turned into real seconds: at time 10 with timeScale 0.5, something due at 12 is
// 4 real seconds away. At timeScale 0 the scaled clock stands still, so such waits are left out.
double Engine::nextWakeTime() const {
  if (tweens_.size() > 0) return 0;
  double scaled = 0, unscaled = 0;
  routines_.nextTimedWake(scaled, unscaled);
  for (const Timed& t : timedDestroy_)
    if (t.object) scaled = std::min(scaled, t.at);
  double wake = std::max(0.0, unscaled - time_.unscaledTime);
  if (time_.timeScale > 0 && scaled < std::numeric_limits<double>::infinity())
    wake = std::min(wake, std::max(0.0, (scaled - time_.time) / time_.timeScale));
  return wake;
}

// The condition is tested before each frame and once after the last, so a maxFrames of 0 only
// tests it.
bool Engine::runUntil(const std::function<bool()>& condition, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (condition()) return true;
    runFrame();
  }
  return condition();
}

void Engine::runFrames(int frames) {
  for (int i = 0; i < frames; ++i) runFrame();
}

void Engine::setPaused(bool paused) {
  for (size_t i = 0; i < behaviours_.size(); ++i)
    if (Behaviour* b = behaviours_[i]; b && b->isActiveAndEnabled()) b->onApplicationPause(paused);
}

// Goes through the children before the object's own components and deletes nothing itself, so the
// hooks still find the tree in place. onDisable() goes only to behaviours that were enabled,
// onDestroy() only to those that were awoken, and destroyedCalled_ keeps a second pass from
// repeating them.
void Engine::deliverDestroyHooks(GameObject& object) {
  for (size_t i = 0; i < object.children_.size(); ++i) deliverDestroyHooks(*object.children_[i]);
  for (size_t i = 0; i < object.components_.size(); ++i) {
    Component* c = object.components_[i].get();
    if (!c->isBehaviour()) continue;
    auto* b = static_cast<Behaviour*>(c);
    if (b->destroyedCalled_) continue;
    b->destroyedCalled_ = true;
    b->stopAllRoutines();
    if (b->enabledCalled_) {
      b->enabledCalled_ = false;
      b->onDisable();
    }
    if (b->awoken_) b->onDestroy();
  }
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i].system->objectDestroyed(object);
}

void Engine::destroyImmediate(GameObject* object) {
  if (!object) return;
  object->destroying_ = true;
  deliverDestroyHooks(*object);
  tweens_.kill(object);
  auto& list = object->parent_ ? object->parent_->children_ : object->scene_->roots_;
  // Looked up only after the hooks have run, since they may have changed the list.
  auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == object; });
  if (it != list.end()) {
    if (object->parent_) ++object->parent_->childrenChanges_;
    // Ownership moves out before the erase, so the object's destructor runs when its parent or
    // scene no longer lists it.
    std::unique_ptr<GameObject> dying = std::move(*it);
    list.erase(it);
    dying.reset();
  }
  noteTreeChange();
  markDirty();
}

void Engine::applyDestroys() {
  // Components first (they may belong to objects that stay).
  while (!pendingComponentDestroy_.empty()) {
    std::vector<Handle<Component>> list;
    // Hooks below may queue more removals; swapping keeps them out of the list being walked and
    // leaves them to the next round.
    list.swap(pendingComponentDestroy_);
    for (auto& h : list) {
      Component* c = h.get();
      // The handle is empty when the component is already gone, for instance because it was queued
      // twice.
      if (!c) continue;
      GameObject* o = c->gameObject();
      if (c->isBehaviour()) {
        auto* b = static_cast<Behaviour*>(c);
        b->stopAllRoutines();
        if (b->enabledCalled_) {
          b->enabledCalled_ = false;
          b->onDisable();
        }
        if (b->awoken_ && !b->destroyedCalled_) {
          b->destroyedCalled_ = true;
          b->onDestroy();
        }
      }
      auto& comps = o->components_;
      auto it = std::find_if(comps.begin(), comps.end(), [&](auto& p) { return p.get() == c; });
      if (it != comps.end()) {
        std::unique_ptr<Component> dying = std::move(*it);
        comps.erase(it);
        noteTreeChange();
        // Called when the component has left its object's list but is still alive; it is deleted
        // at the end of this block.
        dying->onDetach();
      }
    }
  }
  // Hooks may destroy more objects; loop until none are left.
  while (!pendingDestroy_.empty()) {
    std::vector<Handle<GameObject>> list;
    list.swap(pendingDestroy_);
    for (auto& h : list)
      if (GameObject* o = h.get()) destroyImmediate(o);
  }
  // Waits until nulls pass both 64 and a quarter of the list. std::erase keeps the order, so the
  // new indices still sort behaviours as they came, which the hook lists rely on.
  if (nullBehaviours_ > 64 && nullBehaviours_ * 4 > behaviours_.size()) {
    std::erase(behaviours_, nullptr);
    for (size_t i = 0; i < behaviours_.size(); ++i) behaviours_[i]->engineIndex_ = i;
    nullBehaviours_ = 0;
  }
  compactHooks();
}

}  // namespace engine
