#pragma once
// The names of the ball kinds: tags of balls, sprite names ("ball_" + name) and colour censuses.
#include <optional>
#include <string_view>

#include "level/BallColor.h"

// The name of a kind ("blue", "animalred", "closeYellow"); "none" for 0 and "" outside 0..73.
std::string_view BallColorName(int code);
// The kind a name stands for, if any.
std::optional<BallColor> BallColorFromName(std::string_view name);
// The plain colour (1..5) at the position of a coloured family member (blue, green, red, violet, yellow).
constexpr int BaseColorOf(int code, int familyStart) { return (code - familyStart) % 5 + 1; }
