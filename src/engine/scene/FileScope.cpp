/*
 * Walks a written path to an object, within the template or among the scene's roots.
 */
#include "engine/scene/FileScope.h"

namespace engine {

GameObject* FileScope::find(std::string_view path) const {
  if (path.empty()) return nullptr;
  if (templateRoot) return path == "." ? templateRoot : templateRoot->find(path);
  size_t slash = path.find('/');
  std::string_view first = path.substr(0, slash);
  for (GameObject* root : roots) {
    if (root->name() != first) continue;
    if (slash == std::string_view::npos) return root;
    // When roots share a name, a failed search goes on to the next.
    if (GameObject* found = root->find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

}  // namespace engine
