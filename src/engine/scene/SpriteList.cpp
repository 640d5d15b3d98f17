/*
 * Keeps the sprite names that scene data may use, from a file with one name per line or from add.
 * While known_ is unset, contains accepts any name.
 */
#include "engine/scene/SpriteList.h"

#include <fstream>

namespace engine {

bool SpriteList::load(const std::string& path) {
  std::ifstream in(path);
  if (!in) return false;
  std::string line;
  while (std::getline(in, line)) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    if (!line.empty()) names_.insert(line);
  }
  known_ = true;
  return true;
}

void SpriteList::add(std::string name) {
  names_.insert(std::move(name));
  known_ = true;
}

bool SpriteList::contains(std::string_view name) const {
  return !known_ || names_.count(std::string(name)) > 0;
}

}  // namespace engine
