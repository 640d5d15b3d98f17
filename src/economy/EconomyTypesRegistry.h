#pragma once
// The profile's behaviours for the scene loader.
#include "engine/scene/BehaviourRegistry.h"
#include "engine/scene/HandlerRegistry.h"

// Registers InitScript and LIFESAddCounter.
void registerEconomyTypes(engine::BehaviourRegistry& behaviours, engine::HandlerRegistry& handlers);
