#pragma once
// Which physics contact hooks a component type overrides, known when it is added: physics skips the
// trigger pairs of objects none of whose components hears triggers.
#include <cstdint>
#include <type_traits>

namespace engine {

class Behaviour;
struct Contact;

// Bits of ContactHooksOf and GameObject::contactHooks.
constexpr uint8_t kHearsTriggers = 1;
constexpr uint8_t kHearsCollisions = 2;

namespace detail {
using ContactHook = void (Behaviour::*)(const Contact&);
// True when each of T's hooks of a kind is, provably, Behaviour's own empty one (an override, or a
// hook out of reach, is not).
template <class T>
constexpr bool kInheritsTriggerHooks = requires {
  requires std::is_same_v<decltype(&T::onTriggerEnter), ContactHook>;
  requires std::is_same_v<decltype(&T::onTriggerStay), ContactHook>;
  requires std::is_same_v<decltype(&T::onTriggerExit), ContactHook>;
};
template <class T>
constexpr bool kInheritsCollisionHooks = requires {
  requires std::is_same_v<decltype(&T::onCollisionEnter), ContactHook>;
  requires std::is_same_v<decltype(&T::onCollisionStay), ContactHook>;
  requires std::is_same_v<decltype(&T::onCollisionExit), ContactHook>;
};
}  // namespace detail

// The contact hooks (kHearsTriggers, kHearsCollisions) a component type may hear: none for a
// component that is no behaviour, each kind a behaviour overrides any hook of.
template <class T>
constexpr uint8_t ContactHooksOf() {
  if constexpr (!std::is_base_of_v<Behaviour, T>) {
    return 0;
  } else {
    return uint8_t((detail::kInheritsTriggerHooks<T> ? 0 : kHearsTriggers) |
                   (detail::kInheritsCollisionHooks<T> ? 0 : kHearsCollisions));
  }
}

}  // namespace engine
