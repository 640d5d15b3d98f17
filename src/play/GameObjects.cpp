/*
 * Looks up an object by a slash-separated path, with a wider search for the first part when no
 * root has that name.
 */
#include "play/GameObjects.h"

engine::GameObject* FindAny(engine::Engine& e, std::string_view path) {
  size_t slash = path.find('/');
  // Without a slash the whole path is the name.
  std::string_view first = path.substr(0, slash);
  engine::GameObject* root = e.find(first);
  if (!root) {
    e.forEachObject([&](engine::GameObject& o) {
      // The first object met with the name wins; later ones are ignored.
      if (!root && o.name() == first) root = &o;
    });
  }
  if (!root || slash == std::string_view::npos) return root;
  return root->find(path.substr(slash + 1));
}

bool SetActiveAt(engine::Engine& e, std::string_view path, bool active) {
  engine::GameObject* o = FindAny(e, path);
  if (!o) return false;
  o->setActive(active);
  return true;
}
