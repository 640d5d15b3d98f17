#pragma once
// "The screen waits for the player": no scene loading or transition (the curtain closed or open
// again), the loading screen done, no tween moving anything on a canvas (a
// dialog sliding or fading), and, on the game screen, the board waiting for a shot or the level's
// end sequence showing its result (the win banner, or the lose banner gone again). Ambient
// animations (creatures blinking on timers, tweens looping forever) do not count.
#include <string>

#include "engine/core/Engine.h"

// True when the screen waits for the player; otherwise false with what it is still busy with.
bool ScreenIdle(engine::Engine& engine, std::string& busyWith);
