#pragma once
// What the app does after each frame of a player's run, in a window and when a script or a replay
// plays it headless alike: a press during the level's opening slide speeds the slide up.
#include "engine/core/Engine.h"

// Applies the app's after-frame rules to the frame that just ran.
void ApplyPlayerFrameRules(engine::Engine& engine);
