#pragma once
// The level mode and the target kind shown to the player; a level's Target is its mode value.

enum class ModeGame : int {
  Vertical = 0,
  Rounded = 1,
  Animals = 2,
  Food = 3,
  Boss = 4,
};

enum class Target : int {
  Top = 0,
  Cherry = 1,
  Animal = 2,
  Food = 3,
  Boss = 4,
};

// The target kind that goes with a mode (same value).
constexpr Target TargetOf(ModeGame mode) { return static_cast<Target>(static_cast<int>(mode)); }

// How a level limits play; moves are the only limit.
enum class LIMIT : int {
  MOVES = 0,
};
