#pragma once
// Seeded random source. Everything random in the game draws from one of these, so a seed
// reproduces a run. The generator is a 64-bit PCG-style LCG with xorshift output (portable:
// the same seed gives the same sequence on every compiler and platform).
#include <cstdint>

namespace engine {

class Random {
 public:
  // A source seeded with the given value.
  explicit Random(uint64_t seed = 1) { setSeed(seed); }

  // Restarts the sequence from a seed.
  void setSeed(uint64_t seed);
  // Next raw 32-bit value.
  uint32_t next();
  // Uniform integer in [a, b). When b <= a it returns a (the engine's integer range rule).
  int range(int a, int b);
  // Uniform float in [a, b], both ends reachable. When b < a the ends are swapped.
  float range(float a, float b);
  // Uniform float in [0, 1].
  float value() { return range(0.0f, 1.0f); }

  // The game-wide source; seeded by the app from the command line or the clock at start.
  static Random& global();

 private:
  uint64_t state_ = 0;
};

}  // namespace engine
