#pragma once
// The store's behaviours and handlers for the scene loader.
#include "engine/scene/BehaviourRegistry.h"
#include "engine/scene/HandlerRegistry.h"

// Registers the store glue and the desktop store's purchase prompt.
void registerStoreTypes(engine::BehaviourRegistry& behaviours, engine::HandlerRegistry& handlers);
