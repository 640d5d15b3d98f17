#pragma once
// Where a player taps to close the tutorial shown on the game screen: the headless shot runs and
// the bots close tutorials through this tap, by the real input path, before they aim.
#include <optional>

#include "engine/core/Math.h"

namespace engine {
class Engine;
}

// The screen point (pixels, y down) of the close button of the topmost shown tutorial dialog or
// help page; nothing when none is shown.
std::optional<engine::Vec2> ShownTutorialTapPoint(engine::Engine& e);
