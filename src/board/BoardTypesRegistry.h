#pragma once
// The board's behaviours as scene files name them.
#include "engine/scene/BehaviourRegistry.h"
#include "engine/scene/HandlerRegistry.h"

// Registers BallCreator, Grid, ColorBallScript, ball and bouncer.
void registerBoardTypes(engine::BehaviourRegistry& behaviours, engine::HandlerRegistry& handlers);
