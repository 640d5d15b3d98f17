#pragma once
// The behaviours of ball looks, launcher slots and score popups as scene files name them.
#include "engine/scene/BehaviourRegistry.h"
#include "engine/scene/HandlerRegistry.h"

// Registers the companion looks and marks of balls, SlotPath, SwitchButton and PopupRise.
void registerLooksTypes(engine::BehaviourRegistry& behaviours, engine::HandlerRegistry& handlers);
