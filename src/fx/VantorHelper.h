#pragma once
// The template kit's helpers: a delayed call, random picks and shuffles, and a random point in a
// box collider. Randomness comes from the game-wide source unless a source is given.
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"

namespace engine {
class BoxCollider2D;
}

struct VantorHelper {
  // A routine that waits `time` game seconds and then calls back (start it on the behaviour it
  // belongs to, so it stops with it).
  static engine::Routine waitThenCallback(float time, std::function<void()> callback);

  // A random element of the array; a default value for an empty one.
  template <class T>
  static T GetRandomNumberFromArray(const std::vector<T>& array, engine::Random& random = engine::Random::global()) {
    if (array.empty()) return T{};
    return array[size_t(random.range(0, int(array.size())))];
  }

  // Shuffles in place: each element i swaps with a random element in [i, count), so every order
  // is equally likely.
  template <class T>
  static void randomizeList(std::vector<T>& list, engine::Random& random = engine::Random::global()) {
    for (int i = 0; i + 1 < int(list.size()); ++i) std::swap(list[size_t(i)], list[size_t(random.range(i, int(list.size())))]);
  }
  // The same shuffle for arrays: the last element takes part like every other one.
  template <class T>
  static void randomizeArray(std::vector<T>& array, engine::Random& random = engine::Random::global()) {
    randomizeList(array, random);
  }

  // A uniform point inside the box, in the parent's space of the collider's object: the box's
  // centre and size scaled by the object's local scale, offset by its local position.
  static engine::Vec3 GetRandomPointInBoxCollider(const engine::BoxCollider2D& box,
                                                  engine::Random& random = engine::Random::global());
};
