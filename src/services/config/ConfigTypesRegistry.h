#pragma once
// The remote configuration's behaviours and handlers as scene files name them.
#include "engine/scene/BehaviourRegistry.h"
#include "engine/scene/HandlerRegistry.h"

// Registers ConfigCenter and UpdateDialog, and puts the update prompt before every level the map opens.
void registerConfigTypes(engine::BehaviourRegistry& behaviours, engine::HandlerRegistry& handlers);
