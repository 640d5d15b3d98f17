#pragma once
// Single instance of a behaviour: the one in the scene, or one made on a new surviving object. A
// second copy destroys its own object; once the instance has been destroyed none is made again.
// T names itself with a static member `kSingletonName`.
#include <mutex>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

template <class T>
class SingletonMono : public engine::Behaviour {
 public:
  // The instance; null (with a warning) after it was destroyed.
  static T* Instance() {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    if (applicationIsQuitting_) {
      engine::Log::warning(std::string("[Singleton] Instance '") + T::kSingletonName +
                           "' already destroyed on application quit. Won't create again - returning null.");
      return nullptr;
    }
    if (instance_) return instance_;
    if (!engine::Engine::hasCurrent()) return nullptr;
    engine::Engine& e = engine::Engine::current();
    int found = 0;
    T* first = nullptr;
    e.forEachObject([&](engine::GameObject& o) {
      if (auto* t = o.getComponent<T>()) {
        if (!first) first = t;
        ++found;
      }
    });
    if (found > 1) {
      engine::Log::error(
          "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopening "
          "the scene might fix it.");
      instance_ = first;
      return instance_;
    }
    if (first) {
      instance_ = first;
      engine::Log::info(std::string("[Singleton] Using instance already created: ") + first->gameObject()->name());
      return instance_;
    }
    std::string objectName = std::string("(singleton) ") + T::kSingletonName;
    engine::GameObject* o = e.createObject(objectName);
    creating_ = true;
    instance_ = o->addComponent<T>();
    creating_ = false;
    e.scenes().dontDestroyOnLoad(o);
    engine::Log::info(std::string("[Singleton] An instance of ") + T::kSingletonName +
                      " is needed in the scene, so '" + objectName + "' was created with DontDestroyOnLoad.");
    return instance_;
  }
  // Forgets the destroyed state (a fresh engine in tests).
  static void ResetForTests() {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    instance_ = nullptr;
    applicationIsQuitting_ = false;
  }

  // A copy made while another instance exists destroys its own object; the first becomes the instance.
  void awake() override {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    T* self = static_cast<T*>(this);
    if (instance_ && instance_ != self) {
      engine().destroy(gameObject());
      return;
    }
    instance_ = self;
    if (!creating_ && !gameObject()->parent()) engine().scenes().dontDestroyOnLoad(gameObject());
    Init();
  }
  void onDestroy() override {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    if (instance_ == static_cast<T*>(this)) {
      instance_ = nullptr;
      applicationIsQuitting_ = true;
    }
  }

 protected:
  // Called once when this object becomes the instance.
  virtual void Init() {}

 private:
  static inline T* instance_ = nullptr;
  static inline bool applicationIsQuitting_ = false;
  static inline bool creating_ = false;
  static inline std::recursive_mutex mutex_;
};
