#pragma once
// The boost behaviours and button handlers for the scene loader.
#include "engine/scene/BehaviourRegistry.h"
#include "engine/scene/HandlerRegistry.h"

// Registers the bottom bar, its slots, the boost shop and the combo meter.
void registerBoostsTypes(engine::BehaviourRegistry& behaviours, engine::HandlerRegistry& handlers);
