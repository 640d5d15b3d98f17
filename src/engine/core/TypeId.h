#pragma once
// A per-type tag used for exact-type component lookup without RTTI.

namespace engine {

using TypeId = const void*;

// The unique tag of type T.
template <class T>
TypeId typeIdOf() {
  static const char tag = 0;
  return &tag;
}

}  // namespace engine
