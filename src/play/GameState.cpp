/*
 * Converts between states and their names through one table, where a name's position is the enum's
 * number.
 */
#include "play/GameState.h"

#include <array>

namespace {
// Order must follow the GameState values: index 4 is "Win" because GameState::Win is 4.
constexpr std::array<std::string_view, 11> kNames = {
    "Playing", "Highscore", "GameOver", "Pause", "Win", "WaitForPopup",
    "WaitAfterClose", "BlockedGame", "Tutorial", "PreTutorial", "WaitForTarget2"};
}

std::string_view GameStateName(GameState state) {
  int i = static_cast<int>(state);
  return i >= 0 && i < static_cast<int>(kNames.size()) ? kNames[i] : std::string_view{};
}

std::optional<GameState> GameStateFromName(std::string_view name) {
  for (size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<GameState>(i);
  return std::nullopt;
}
