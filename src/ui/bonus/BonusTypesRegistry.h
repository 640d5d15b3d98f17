#pragma once
// The bonus screens' behaviours and handlers for the scene loader.
#include "engine/scene/BehaviourRegistry.h"
#include "engine/scene/HandlerRegistry.h"

// Registers the result panel, the coin shop listing, the daily calendar, the lucky wheel, the gift
// boxes and the coin and boost displays, and installs the result panel for the purchase grants.
void registerBonusTypes(engine::BehaviourRegistry& behaviours, engine::HandlerRegistry& handlers);
