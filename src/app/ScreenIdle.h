#pragma once
// "The screen waits for the player": no scene loading or transition (the curtain closed or open
// again), the loading screen done, no tween moving anything on a canvas (a
// dialog sliding or fading), and, on the game screen, the board waiting for a shot or the level's
// end sequence showing its result (the win banner, or the lose banner gone again). Ambient
// animations (creatures blinking on timers, tweens looping forever) do not count. A dialog that is
// still presenting itself (the win dialog counting its stars and score in) keeps the screen busy.
#include <string>

#include "engine/core/Engine.h"

namespace engine {
class HeadlessRunner;
}

// Frames in a row the screen has to stay idle before a run calls it idle.
inline constexpr int kScreenIdleFramesInARow = 3;

// True when the screen waits for the player; otherwise false with what it is still busy with.
bool ScreenIdle(engine::Engine& engine, std::string& busyWith);
// Runs frames until the screen has been idle kScreenIdleFramesInARow frames in a row, at most
// maxFrames; false (with what stayed busy) when it never got there.
bool RunUntilScreenIdle(engine::HeadlessRunner& runner, int maxFrames, std::string& busyWith);
