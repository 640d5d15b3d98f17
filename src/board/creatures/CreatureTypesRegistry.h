#pragma once
// The creatures and decorations around the board as scene files name them.
#include "engine/scene/BehaviourRegistry.h"
#include "engine/scene/HandlerRegistry.h"

// Registers MaMaAnimation, BabyJumpAnimation, Pot and YeZi.
void registerCreatureTypes(engine::BehaviourRegistry& behaviours, engine::HandlerRegistry& handlers);
