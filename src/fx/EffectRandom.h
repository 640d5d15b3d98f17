#pragma once
// The random source of a decorative effect: its own, seeded from the object's path, so effects
// never draw from the game's source (a seeded run plays the same board with or without them) and
// the same screen twinkles the same way every run.
#include "engine/core/Fnv1a.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

// A source seeded from the object's path.
inline engine::Random EffectRandom(const engine::GameObject& object) {
  engine::Fnv1a digest;
  digest.s(object.path());
  return engine::Random(digest.h);
}
