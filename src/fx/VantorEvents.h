#pragma once
// The template kit's shared hub: named events without payload (a sender name goes along) and the
// effects flag. Listeners add themselves and remove themselves before they go away.
#include <functional>
#include <string>
#include <vector>

// One named event: listeners in the order they were added.
class VantorEvent {
 public:
  using Listener = std::function<void(const std::string& sender)>;
  // Adds a listener; the number returned takes it off again.
  int add(Listener listener);
  // Removes the listener with that number (unknown numbers are ignored).
  void remove(int id);
  // Calls every listener with the sender; listeners added or removed meanwhile wait for the next raise.
  void raise(const std::string& sender = {}) const;
  // Listeners now attached.
  size_t size() const { return listeners_.size(); }
  // Drops every listener.
  void clear() { listeners_.clear(); }

 private:
  std::vector<std::pair<int, Listener>> listeners_;
  int next_ = 1;
};

struct VantorEvents {
  // Decorative effects on (set by VantorResolutionManager by screen size).
  static inline bool EffectsEnabled = true;

  // Sound requests, raised with the sound's name as sender.
  static inline VantorEvent PlaySingleShotClip, PlayLoopSound, StopLoopSound;
  // Swipes seen by VantorSwipeControll.
  static inline VantorEvent OnSwipeUp, OnSwipeDown, OnSwipeRight, OnSwipeLeft;

  // Which main menu page scene 1 opens on.
  enum class MainMenuMode { PlayMode, LevelMode, CarSelectionMode };
  static inline MainMenuMode mainMenuMode = MainMenuMode::PlayMode;
  // The scene the menu loads use (scene number 1 of the game: the home screen).
  static constexpr const char* kMenuScene = "menu";
  // Load the home screen; the last two choose its page first.
  static void LoadPlayMenu();
  static void LoadLevelMenu();
  static void LoadCarMenu();
};
