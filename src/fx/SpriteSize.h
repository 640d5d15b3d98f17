#pragma once
// The size of a picture in world units, read from the header of its PNG in the assets folder the
// scene loader reads (only its header is read; unknown pictures and runs without a loader give zero).
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"

// Width and height in world units of the named sprite before any scale.
engine::Vec2 SpriteWorldSize(engine::Engine& engine, const std::string& sprite);
