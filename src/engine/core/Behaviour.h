#pragma once
// Behaviours: the game's scripts. Each is a component with lifecycle hooks called by the frame loop.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Contact.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

namespace engine {

class Behaviour : public Component {
 public:
  ~Behaviour() override = default;
  bool isBehaviour() const override { return true; }

  // The behaviour's own switch; a disabled behaviour gets no frame hooks.
  bool enabled() const { return enabled_; }
  // Turns the behaviour on or off, calling onEnable/onDisable when its object is active.
  void setEnabled(bool enabled);
  // Enabled and its object active in the hierarchy (asked for every behaviour every frame).
  bool isActiveAndEnabled() const {
    const GameObject* o = gameObject();
    return enabled_ && o && o->activeInHierarchy() && !o->isDestroying();
  }
  // True once start() has run.
  bool started() const { return started_; }

  // ---- hooks, in the order the engine calls them
  // Once, when the object first becomes active (right after scene load or addComponent).
  virtual void awake() {}
  // Each time the behaviour becomes enabled and active.
  virtual void onEnable() {}
  // Once, before the behaviour's first update.
  virtual void start() {}
  // After each fixed physics step. The defaults of the three frame hooks note that they ran, so the
  // frame loop stops calling hooks a behaviour does not have; an override must not call them.
  virtual void fixedUpdate() { emptyHooks_ |= kFixedUpdateEmpty; }
  // Every frame.
  virtual void update() { emptyHooks_ |= kUpdateEmpty; }
  // Every frame, after tweens.
  virtual void lateUpdate() { emptyHooks_ |= kLateUpdateEmpty; }
  // Each time the behaviour stops being enabled and active.
  virtual void onDisable() {}
  // Once, when the behaviour or its object is removed.
  virtual void onDestroy() {}
  // When the application is paused (true) or resumed (false).
  virtual void onApplicationPause(bool /*paused*/) {}
  // Physics contacts, delivered after the physics step. The Stay defaults note that they ran, so
  // physics stops sending Stays nobody listens for; an override must not call them.
  virtual void onCollisionEnter(const Contact&) {}
  virtual void onCollisionStay(const Contact&) { defaultStays_ |= kCollisionStayDefault; }
  virtual void onCollisionExit(const Contact&) {}
  virtual void onTriggerEnter(const Contact&) {}
  virtual void onTriggerStay(const Contact&) { defaultStays_ |= kTriggerStayDefault; }
  virtual void onTriggerExit(const Contact&) {}
  // True once the empty default onTriggerStay / onCollisionStay ran: the behaviour ignores them.
  bool ignoresTriggerStay() const { return (defaultStays_ & kTriggerStayDefault) != 0; }
  bool ignoresCollisionStay() const { return (defaultStays_ & kCollisionStayDefault) != 0; }

  // ---- routines
  // Starts a routine owned by this behaviour; it runs at once up to its first wait.
  RoutineHandle startRoutine(Routine routine);
  // Stops one routine started by this behaviour.
  void stopRoutine(const RoutineHandle& handle);
  // Stops every routine of this behaviour.
  void stopAllRoutines();

  // ---- messages
  // Registers a handler that GameObject::sendMessage(name) calls.
  void onMessage(std::string name, std::function<void()> handler) {
    messages_.emplace_back(std::move(name), std::move(handler));
  }
  // Runs the handler of the given name; true when there was one.
  bool receiveMessage(std::string_view name);

  // ---- shortcuts
  Engine& engine() const { return gameObject()->engine(); }

 protected:
  void onAttach() override;
  void onActiveChanged(bool active) override;
  void onDetach() override;

 private:
  // Marks the behaviour enabled and active: onEnable now, start before its first update.
  void becameEnabled();
  friend class Engine;
  friend class RoutineScheduler;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // onEnable ran without a matching onDisable
  bool destroyedCalled_ = false;
  static constexpr uint8_t kTriggerStayDefault = 1;
  static constexpr uint8_t kCollisionStayDefault = 2;
  uint8_t defaultStays_ = 0;
  static constexpr uint8_t kFixedUpdateEmpty = 1;
  static constexpr uint8_t kUpdateEmpty = 2;
  static constexpr uint8_t kLateUpdateEmpty = 4;
  uint8_t emptyHooks_ = 0;
  size_t engineIndex_ = 0;
  uint32_t routines_ = 0;  // the scheduler's entries this behaviour owns (finished ones until swept)
  // Where the behaviour sits in the engine's list of each frame hook (fixed, update, late), or
  // kNoHookIndex once that hook was found empty or the behaviour left.
  static constexpr size_t kNoHookIndex = ~size_t{0};
  size_t hookIndex_[3] = {kNoHookIndex, kNoHookIndex, kNoHookIndex};
  std::vector<std::pair<std::string, std::function<void()>>> messages_;
};

}  // namespace engine
