#pragma once
// Named button handlers ("AnimationManager.Play", "AnimationManager.Buy" with the argument "Pack3").
//
// Registration, in a subsystem's registration function (see BehaviourRegistry.h):
//   handlers.add("AnimationManager.Play", &AnimationManager::Play);   // void Play()
//   handlers.add("AnimationManager.Buy", &AnimationManager::Buy);     // void Buy(const std::string&)
//   handlers.add<GamePlay>("GamePlay.Boost", [](GamePlay& g, const std::string& arg) { ... });
//   handlers.addFree("Util.OpenUrl", [](engine::GameObject& start, const std::string& arg) { ... });
//
// Which object a handler runs on: a button names a handler and, optionally, a target object.
// The handler of class C runs on the C behaviour found on the start object (the target when given,
// else the button's own object) or on its nearest parent that has one, so a button inside a dialog
// reaches the dialog's behaviour on the dialog root. A free handler gets the start object itself.
// Binding happens when the file loads: an unknown handler name, or a class handler with no such
// behaviour on the start object or its parents, is a load error. The lookup is repeated at each
// click, so a behaviour replaced later is still found.
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeId.h"

namespace engine {

class HandlerRegistry {
 public:
  using Call = std::function<void(Component* behaviour, GameObject& start, const std::string& arg)>;

  // A method of behaviour T taking nothing or the button's argument as a string.
  template <class T, class... A>
  void add(std::string name, void (T::*method)(A...)) {
    static_assert(sizeof...(A) <= 1, "handlers take no argument or the button's string argument");
    insert(std::move(name), typeIdOf<T>(), [method](Component* c, GameObject&, const std::string& arg) {
      if constexpr (sizeof...(A) == 0) {
        (static_cast<T*>(c)->*method)();
      } else {
        (static_cast<T*>(c)->*method)(arg);
      }
    });
  }
  // A function of behaviour T and the argument.
  template <class T>
  void add(std::string name, std::function<void(T&, const std::string&)> fn) {
    insert(std::move(name), typeIdOf<T>(),
           [fn = std::move(fn)](Component* c, GameObject&, const std::string& arg) { fn(static_cast<T&>(*c), arg); });
  }
  // A handler tied to no behaviour: gets the start object and the argument.
  void addFree(std::string name, std::function<void(GameObject& start, const std::string& arg)> fn);

  // True when a handler of that name is registered.
  bool contains(std::string_view name) const { return find(name) != nullptr; }
  // A ready-to-call binding of the handler to a start object and an argument, or an empty function
  // with the reason in why (unknown handler, no behaviour of its class on the object or its parents).
  std::function<void()> bind(const std::string& name, std::string arg, GameObject& start, std::string& why) const;

 private:
  struct Entry {
    std::string name;
    TypeId type;  // null for free handlers
    Call call;
  };
  void insert(std::string name, TypeId type, Call call);
  const Entry* find(std::string_view name) const;

  std::vector<Entry> entries_;
};

}  // namespace engine
