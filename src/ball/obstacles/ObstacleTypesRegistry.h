#pragma once
// The board obstacles' behaviours as scene files name them.
#include "engine/scene/BehaviourRegistry.h"
#include "engine/scene/HandlerRegistry.h"

// Registers DarkCloud and LockLevelRounded.
void registerObstacleTypes(engine::BehaviourRegistry& behaviours, engine::HandlerRegistry& handlers);
