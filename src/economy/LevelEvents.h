#pragma once
// The map's level events: a level was chosen, the character arrived at a level. Listeners are
// kept by id so a listener can remove itself (the profile while it is enabled).
#include <functional>
#include <utility>
#include <vector>

struct LevelReachedEventArgs {
  int Number = 0;  // the level
};

class LevelEvent {
 public:
  using Listener = std::function<void(const LevelReachedEventArgs&)>;
  // Adds a listener; returns its id.
  int add(Listener l) {
    listeners_.emplace_back(++nextId_, std::move(l));
    return nextId_;
  }
  // Removes a listener by id.
  void remove(int id) {
    std::erase_if(listeners_, [id](const auto& e) { return e.first == id; });
  }
  // True when someone listens.
  bool any() const { return !listeners_.empty(); }
  // Calls every listener (on a copy, so listeners may remove themselves).
  void raise(const LevelReachedEventArgs& args) const {
    auto copy = listeners_;
    for (auto& [id, l] : copy) l(args);
  }
  // Drops every listener.
  void clear() { listeners_.clear(); }

 private:
  std::vector<std::pair<int, Listener>> listeners_;
  int nextId_ = 0;
};

// The map's class-wide events, reset by each map start.
struct MapEvents {
  static inline LevelEvent LevelSelected;
  static inline LevelEvent LevelReached;
};
