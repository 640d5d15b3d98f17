#pragma once
// Single instances of behaviours that all live on one surviving root object, "MonoSingletionRoot".
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

template <class T>
class MonoSingletion : public engine::Behaviour {
 public:
  static constexpr const char* kRootName = "MonoSingletionRoot";

  // The T on the root object (root and T made when missing); null without an engine.
  static T* Instance() {
    if (!engine::Engine::hasCurrent()) return nullptr;
    engine::Engine& e = engine::Engine::current();
    engine::GameObject* root = e.find(kRootName);
    if (!root) {
      engine::Log::info(std::string("please create a gameobject named ") + kRootName);
      root = e.createObject(kRootName);
      e.scenes().dontDestroyOnLoad(root);
    }
    if (T* t = root->getComponent<T>()) return t;
    return root->addComponent<T>();
  }
};
