#pragma once
// The engine: owns the object registry, the clock, input, routines, tweens, scenes and the systems
// (physics, rendering, audio, canvas) plugged into the frame loop. One logical frame runs in this
// order: queued main-thread work, input, physics steps (contacts delivered after each), start and
// update hooks, routines, tweens, late hooks, render, end-of-frame routines, deferred destroys,
// scene loads.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/CalendarClock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/TagTable.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "engine/core/TypeId.h"

namespace engine {

class Behaviour;

// A part of the engine that hooks into the frame loop.
class System {
 public:
  virtual ~System() = default;
  // Start of a frame, after input was applied.
  virtual void beginFrame() {}
  // One fixed physics step of the given length (scaled seconds).
  virtual void fixedStep(float /*dt*/) {}
  // After late update: draw the frame.
  virtual void render() {}
  // End of the frame, after destroys.
  virtual void endFrame() {}
  // An object is about to be deleted.
  virtual void objectDestroyed(GameObject& /*object*/) {}
};

class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The engine the game runs in (the most recently constructed live one).
  static Engine& current();
  // True when an engine exists.
  static bool hasCurrent();

  ObjectRegistry& registry() { return registry_; }
  Time& time() { return time_; }
  const Time& time() const { return time_; }
  Input& input() { return input_; }
  // The calendar "now" (system clock, or a virtual calendar moving with game time in headless runs).
  CalendarClock& calendar() { return calendar_; }
  const CalendarClock& calendar() const { return calendar_; }
  RoutineScheduler& routines() { return routines_; }
  TweenManager& tweens() { return tweens_; }
  SceneManager& scenes() { return scenes_; }
  Random& random() { return Random::global(); }
  // Every tag text met so far, by number.
  TagTable& tags() { return tags_; }

  // ---- systems
  // Adds a system of type T, owned by the engine; systems run in the order added.
  template <class T, class... Args>
  T* addSystem(Args&&... args) {
    auto s = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = s.get();
    systems_.push_back({typeIdOf<T>(), std::move(s)});
    return raw;
  }
  // The system of exact type T, or null.
  template <class T>
  T* system() const {
    for (auto& e : systems_)
      if (e.type == typeIdOf<T>()) return static_cast<T*>(e.system.get());
    return nullptr;
  }

  // ---- objects
  // A new active object under the parent, or a root of the active scene.
  GameObject* createObject(std::string name, GameObject* parent = nullptr);
  // Removes the object and its children at the end of this frame (or after a delay in game seconds).
  void destroy(GameObject* object, float delay = 0);
  // Removes a component at the end of this frame.
  void destroy(Component* component);
  // The first active object with the name, in any loaded scene.
  GameObject* find(std::string_view nameOrPath) const;
  // The first active object with the tag.
  GameObject* findWithTag(std::string_view tag) const;
  // Every active object with the tag.
  std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
  // Calls fn on every object of every loaded scene, inactive ones included, depth first.
  void forEachObject(const std::function<void(GameObject&)>& fn) const;
  // Where the object comes in forEachObject's walk, as indices (scene, root, child, ...): earlier
  // objects have smaller paths. Empty when the object hangs in no loaded scene.
  std::vector<size_t> treePath(const GameObject& object) const;

  // ---- listed components
  // Components of a kind looked up often (canvases) keep themselves in a list of their type, so a
  // lookup reads that list instead of walking every object.
  void listComponent(Component* component);
  // Takes a component off its type's list (it is going away).
  void unlistComponent(Component* component);
  // The listed components of a type, in the order they were listed.
  const std::vector<Component*>& listed(TypeId type) const;

  // While a batch is open, awake/onEnable of new behaviours wait until the batch closes (scene loads).
  void beginBatch() { ++batch_; }
  void endBatch();

  // ---- frame loop
  // Sets the logical frame length in seconds (1/60 in the game).
  void setStep(float seconds) { time_.step = seconds; }
  // Runs one logical frame.
  void runFrame();
  // Runs frames until the condition holds or the limit is reached; true when it held.
  bool runUntil(const std::function<bool()>& condition, int maxFrames);
  // Runs a number of frames.
  void runFrames(int frames);
  // Real seconds until something waiting on the clock needs a frame (a routine waiting seconds, a
  // timed destroy); 0 while a tween is live; infinity when nothing waits on the clock. Every-frame
  // hooks and routines waiting for a frame or a condition do not count.
  double nextWakeTime() const;
  // Runs one frame after a still gap of `seconds` real seconds in which no frame ran: the clock and
  // this frame's delta cover the gap; physics, with nothing moving, does not replay it.
  void runFrameAfterIdle(double seconds);
  // Tells every behaviour the application was paused or resumed.
  void setPaused(bool paused);
  // Set when something changed that needs a redraw (the idle renderer skips unchanged frames).
  void markDirty() { dirty_ = true; }
  // True when this frame changed something worth drawing; cleared by the renderer.
  bool consumeDirty() {
    bool d = dirty_;
    dirty_ = false;
    return d;
  }
  // Counts changes to the object tree (an object made, destroyed, moved to another parent, scene
  // or sibling place, a component removed): while it stays the same, every object keeps its place.
  uint64_t treeChanges() const { return treeChanges_; }
  // Notes a change to the object tree (called where the tree changes).
  void noteTreeChange() { ++treeChanges_; }

  // ---- used by GameObject and Behaviour
  // Keeps the objects findable by name: an object enters under its name and leaves before renaming
  // or going away.
  void nameAdded(GameObject* object);
  void nameRemoved(GameObject* object);
  // Keeps the tagged objects (any tag but "Untagged") findable by tag, as names are.
  void tagAdded(GameObject* object);
  void tagRemoved(GameObject* object);
  void registerBehaviour(Behaviour* b);
  void unregisterBehaviour(Behaviour* b);
  void queueAwake(Behaviour* b);
  void queueStart(Behaviour* b);
  bool batching() const { return batch_ > 0; }
  // Deletes everything requested for removal now (end of frame, scene unload).
  void applyDestroys();
  // Deletes an object tree at once, with its hooks; used for scene unloads.
  void destroyImmediate(GameObject* object);

 private:
  void callStarts();
  // The frame hooks, each with the behaviours that may still have it, in the order they came.
  enum Hook { kFixedHook, kUpdateHook, kLateHook, kHookCount };
  // Calls one hook on every started, active behaviour of its list; `snapshot` stops at the list's
  // length at the start (behaviours added meanwhile wait for the next frame).
  void runHook(Hook hook, bool snapshot);
  // Drops the behaviour from one hook list (the entry turns null until the next compaction).
  void dropFromHook(Hook hook, Behaviour* b);
  void compactHooks();
  void deliverDestroyHooks(GameObject& object);
  // The active objects with the tag, in walk order (all of them, or the first only), read from the
  // tag index; false when the index does not answer for the tag ("Untagged", or too many objects).
  bool taggedInWalkOrder(std::string_view tag, std::vector<GameObject*>& out, bool firstOnly) const;

  struct SystemEntry {
    TypeId type;
    std::unique_ptr<System> system;
  };

  ObjectRegistry registry_;  // first: outlives every object
  Time time_;
  CalendarClock calendar_{&time_};
  TagTable tags_;
  Input input_;
  RoutineScheduler routines_;
  TweenManager tweens_;
  std::vector<SystemEntry> systems_;
  std::vector<Behaviour*> behaviours_;
  size_t nullBehaviours_ = 0;
  std::vector<Behaviour*> hooks_[kHookCount];
  std::vector<std::pair<TypeId, std::vector<Component*>>> listed_;
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, std::vector<GameObject*>, NameHash, std::equal_to<>> byName_;
  std::vector<std::vector<GameObject*>> byTag_;  // by tag id; "Untagged" objects are not kept
  size_t nullHooks_[kHookCount] = {};
  std::vector<Handle<GameObject>> pendingDestroy_;
  struct Timed {
    Handle<GameObject> object;
    double at;
  };
  std::vector<Timed> timedDestroy_;
  std::vector<Handle<Component>> pendingComponentDestroy_;
  std::vector<Handle<Behaviour>> awakeQueue_;
  std::vector<Handle<Behaviour>> startQueue_;
  int batch_ = 0;
  bool dirty_ = true;
  uint64_t treeChanges_ = 0;
  bool afterIdle_ = false;
  Engine* previous_ = nullptr;
  SceneManager scenes_;  // last: its scenes die first, while the rest still exists
};

}  // namespace engine
