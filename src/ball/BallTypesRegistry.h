#pragma once
// The aim line's behaviours as scene files name them.
#include "engine/scene/BehaviourRegistry.h"
#include "engine/scene/HandlerRegistry.h"

// Registers DrawLine, LinePoint and RotateFaShePao.
void registerBallTypes(engine::BehaviourRegistry& behaviours, engine::HandlerRegistry& handlers);
