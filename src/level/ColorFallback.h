#pragma once
// The colours of a level whose cells name none: yellow and red, then draws among blue, green and
// violet until the "COLOR LIMIT" is reached.
#include <string_view>

#include "engine/core/Random.h"
#include "level/LevelLoadResult.h"

// Fills LevelData::colorsDict from LevelData::colors; fails (adding nothing) when the limit is above 5.
LevelLoadResult ApplyColorFallback(std::string_view source, engine::Random& random = engine::Random::global());
