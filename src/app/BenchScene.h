#pragma once
// A deliberately busy screen for measuring frame cost: ~800 turning ball sprites over a background
// and a canvas with a top bar, panels, many texts, buttons and filling bars.
#include "engine/core/Engine.h"

// Builds the scene into the engine's active scene; balls turn a little every frame.
void buildBenchScene(engine::Engine& engine, int balls = 800);
