/*
 * Advances a 64-bit state by one multiply and add per draw and scrambles the old state into 32
 * output bits. An empty integer range draws nothing, so it leaves the sequence where it was.
 */
#include "engine/core/Random.h"

namespace engine {

void Random::setSeed(uint64_t seed) {
  state_ = 0;
  next();
  state_ += seed + 0x9E3779B97F4A7C15ull;
  next();
}

uint32_t Random::next() {
  uint64_t old = state_;
  state_ = old * 6364136223846793005ull + 1442695040888963407ull;
  uint32_t xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
  uint32_t rot = static_cast<uint32_t>(old >> 59u);
  // Rotates right by rot; the mask turns the undefined shift by 32 at rot 0 into a shift by 0.
  return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

int Random::range(int a, int b) {
  if (b <= a) return a;
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
  // Lemire's multiply-shift: unbiased enough for spans far below 2^32.
  uint64_t m = static_cast<uint64_t>(next()) * span;
  // With span 10, a draw of 2^31 gives offset 5.
  return static_cast<int>(a + static_cast<int64_t>(m >> 32));
}

float Random::range(float a, float b) {
  if (b < a) {
    float t = a;
    a = b;
    b = t;
  }
  // 24 random bits mapped onto [0, 1] inclusive.
  float u = static_cast<float>(next() >> 8) / static_cast<float>((1u << 24) - 1);
  return a + (b - a) * u;
}

Random& Random::global() {
  static Random r(1);
  return r;
}

}  // namespace engine
