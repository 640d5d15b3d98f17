#pragma once
// A running FNV-1a 64-bit digest of values (draw lists and their parts are compared by digest).
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Math.h"

namespace engine {

struct Fnv1a {
  uint64_t h = 1469598103934665603ull;
  // Adds raw bytes.
  void bytes(const void* p, size_t n) {
    auto* c = static_cast<const unsigned char*>(p);
    for (size_t i = 0; i < n; ++i) h = (h ^ c[i]) * 1099511628211ull;
  }
  // Adds a float, an int, a string (length first) or a colour.
  void f(float v) { bytes(&v, sizeof v); }
  void i(int v) { bytes(&v, sizeof v); }
  void s(const std::string& v) {
    i(int(v.size()));
    bytes(v.data(), v.size());
  }
  void col(const Color& c) { f(c.r), f(c.g), f(c.b), f(c.a); }
};

}  // namespace engine
