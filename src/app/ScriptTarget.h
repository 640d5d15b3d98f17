#pragma once
// Where a script's "tap PATH" presses: the on-screen centre of the named object (its canvas
// rectangle, or a world object's position through the main camera), provided the object is there,
// active and the one a finger would hit at that point.
#include <optional>
#include <string>

#include "engine/core/Engine.h"

// The screen point to tap for the object at path; nullopt with the reason (missing, inactive, off
// the screen, covered by another element, or an element that takes no taps).
std::optional<engine::Vec2> TapPointOf(engine::Engine& engine, const std::string& path, std::string& error);
