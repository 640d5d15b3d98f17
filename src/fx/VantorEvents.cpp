/*
 * Keeps numbered listeners and calls them in the order they were added; the menu loads store the
 * page in mainMenuMode before they ask for the scene.
 */
#include "fx/VantorEvents.h"

#include <algorithm>

#include "engine/core/Engine.h"

int VantorEvent::add(Listener listener) {
  listeners_.emplace_back(next_, std::move(listener));
  // Numbers only count up, even after clear(), so an old number cannot remove a later listener.
  return next_++;
}

void VantorEvent::remove(int id) {
  std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

void VantorEvent::raise(const std::string& sender) const {
  auto copy = listeners_;  // a listener may remove itself or others while being called
  for (auto& [id, fn] : copy)
    if (fn) fn(sender);
}

void VantorEvents::LoadPlayMenu() { engine::Engine::current().scenes().load(kMenuScene); }

void VantorEvents::LoadLevelMenu() {
  mainMenuMode = MainMenuMode::LevelMode;
  LoadPlayMenu();
}

void VantorEvents::LoadCarMenu() {
  mainMenuMode = MainMenuMode::CarSelectionMode;
  LoadPlayMenu();
}
