#pragma once
// Turning JSON values into field values (numbers, strings, vectors, colours, lists of them).
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/JsonDocument.h"

namespace engine {

// Each returns false, leaving out untouched, when the value does not have the type.
bool decodeValue(const Json& v, bool& out);
bool decodeValue(const Json& v, int& out);
bool decodeValue(const Json& v, float& out);
bool decodeValue(const Json& v, double& out);
bool decodeValue(const Json& v, std::string& out);
bool decodeValue(const Json& v, Vec2& out);
bool decodeValue(const Json& v, Vec3& out);
bool decodeValue(const Json& v, Color& out);
template <class T>
bool decodeValue(const Json& v, std::vector<T>& out) {
  if (!v.is_array()) return false;
  std::vector<T> items;
  items.reserve(v.size());
  for (const Json& item : v) {
    T value{};
    if (!decodeValue(item, value)) return false;
    items.push_back(std::move(value));
  }
  out = std::move(items);
  return true;
}

// What a value of the type looks like, for messages ("a number", "[x, y]").
std::string describeType(const bool*);
std::string describeType(const int*);
std::string describeType(const float*);
std::string describeType(const double*);
std::string describeType(const std::string*);
std::string describeType(const Vec2*);
std::string describeType(const Vec3*);
std::string describeType(const Color*);
template <class T>
std::string describeType(const std::vector<T>*) {
  return "a list of " + describeType(static_cast<const T*>(nullptr)) + " values";
}

}  // namespace engine
