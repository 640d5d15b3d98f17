#pragma once
// The names of the sprites the art build produced (<assets>/sprites/sprites.txt, one a line).
// Without the list, sprite names are taken on trust: the checker runs before or without art.
#include <string>
#include <string_view>
#include <unordered_set>

namespace engine {

class SpriteList {
 public:
  // Reads the list; false (and no checking) when the file is missing.
  bool load(const std::string& path);
  // Adds one name (tests, tools) and turns checking on.
  void add(std::string name);
  // True when names are checked.
  bool known() const { return known_; }
  // True for a listed sprite, or for any name when there is no list.
  bool contains(std::string_view name) const;

 private:
  bool known_ = false;
  std::unordered_set<std::string> names_;
};

}  // namespace engine
