#pragma once
// The objects one data file built, against which the object paths written in that file resolve.
// In a scene file a path starts at one of the file's root objects ("Canvas/BottomBar"); in a
// template it starts below the template's root, and "." names the root itself.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

struct FileScope {
  std::string file;                    // for messages
  std::vector<GameObject*> roots;      // a scene file's root objects
  GameObject* templateRoot = nullptr;  // a template's root object

  // The object at the path, or null.
  GameObject* find(std::string_view path) const;
};

}  // namespace engine
