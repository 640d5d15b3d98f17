/*
 * Formats load errors as text for people, joined by line breaks.
 */
#include "engine/scene/LoadError.h"

namespace engine {

std::string LoadError::toString() const {
  // With a position this gives "a.json:3:7: message"; with an object and field, "a.json: Canvas
  // [Image.sprite]: message".
  std::string out = file;
  if (line > 0) out += ":" + std::to_string(line) + ":" + std::to_string(column);
  out += ":";
  if (!object.empty()) out += " " + object;
  if (!field.empty()) out += " [" + field + "]";
  if (!object.empty() || !field.empty()) out += ":";
  out += " " + message;
  return out;
}

std::string LoadReport::toString() const {
  std::string out;
  for (const LoadError& e : errors_) {
    if (!out.empty()) out += "\n";
    out += e.toString();
  }
  return out;
}

}  // namespace engine
