/*
 * Converts parsed JSON to the types a field can hold, one decodeValue overload for each, and words
 * those types for error messages. The number and vector overloads share number and numbers, which
 * check before they write, so a failed decode leaves the caller's value as it was. Range checks
 * come before narrowing, because casting an out-of-range double to int or float is undefined.
 */
#include "engine/scene/FieldValues.h"

#include <cmath>
#include <limits>

namespace engine {

namespace {

bool number(const Json& v, double& out) {
  if (!v.is_number()) return false;
  double d = v.get<double>();
  if (!std::isfinite(d)) return false;
  out = d;
  return true;
}

// maxCount must not exceed 4, the size of tmp. Values are gathered there first, so out is written
// only when the whole list is good; entries beyond the list's length keep what the caller put in
// them.
bool numbers(const Json& v, size_t minCount, size_t maxCount, float* out) {
  if (!v.is_array() || v.size() < minCount || v.size() > maxCount) return false;
  double tmp[4];
  for (size_t i = 0; i < v.size(); ++i)
    if (!number(v[i], tmp[i]) || std::fabs(tmp[i]) > std::numeric_limits<float>::max()) return false;
  for (size_t i = 0; i < v.size(); ++i) out[i] = static_cast<float>(tmp[i]);
  return true;
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

bool decodeValue(const Json& v, bool& out) {
  if (!v.is_boolean()) return false;
  out = v.get<bool>();
  return true;
}

bool decodeValue(const Json& v, int& out) {
  double d;
  // 3.0 is accepted as 3 and 2.5 is refused. A double holds any 32-bit int exactly, so the checks
  // lose nothing.
  if (!number(v, d) || d != std::floor(d) || d < std::numeric_limits<int>::min() ||
      d > std::numeric_limits<int>::max())
    return false;
  if (v.is_number_integer() && !v.is_number_unsigned()) {
    out = static_cast<int>(v.get<int64_t>());
  } else {
    out = static_cast<int>(d);
  }
  return true;
}

bool decodeValue(const Json& v, float& out) {
  double d;
  if (!number(v, d) || std::fabs(d) > std::numeric_limits<float>::max()) return false;
  out = static_cast<float>(d);
  return true;
}

bool decodeValue(const Json& v, double& out) { return number(v, out); }

bool decodeValue(const Json& v, std::string& out) {
  if (!v.is_string()) return false;
  out = v.get<std::string>();
  return true;
}

bool decodeValue(const Json& v, Vec2& out) {
  float f[2];
  if (!numbers(v, 2, 2, f)) return false;
  out = {f[0], f[1]};
  return true;
}

bool decodeValue(const Json& v, Vec3& out) {
  float f[3] = {0, 0, 0};
  // For [1, 2] z keeps its 0.
  if (!numbers(v, 2, 3, f)) return false;
  out = {f[0], f[1], f[2]};
  return true;
}

bool decodeValue(const Json& v, Color& out) {
  if (v.is_string()) {
    const std::string& s = v.get_ref<const std::string&>();
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
    int channel[4] = {0, 0, 0, 255};
    // "#ff8000" has pairs at i = 0, 2 and 4, giving 255, 128 and 0; alpha keeps 255.
    for (size_t i = 0; i + 1 < s.size(); i += 2) {
      int hi = hexDigit(s[i + 1]), lo = hexDigit(s[i + 2]);
      if (hi < 0 || lo < 0) return false;
      channel[i / 2] = hi * 16 + lo;
    }
    out = Color::rgba8(channel[0], channel[1], channel[2], channel[3]);
    return true;
  }
  float f[4] = {1, 1, 1, 1};
  if (!numbers(v, 3, 4, f)) return false;
  // With three numbers alpha is still 1, which passes this check.
  for (float c : f)
    if (c < 0 || c > 1) return false;
  out = {f[0], f[1], f[2], f[3]};
  return true;
}

// The pointer only picks the overload by its type and is not read, so null will do.
std::string describeType(const bool*) { return "a boolean"; }
std::string describeType(const int*) { return "a whole number"; }
std::string describeType(const float*) { return "a number"; }
std::string describeType(const double*) { return "a number"; }
std::string describeType(const std::string*) { return "a string"; }
std::string describeType(const Vec2*) { return "[x, y]"; }
std::string describeType(const Vec3*) { return "[x, y] or [x, y, z]"; }
std::string describeType(const Color*) { return "a colour (\"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a] in 0..1)"; }

}  // namespace engine
