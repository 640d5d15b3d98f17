#pragma once
// The hook through which the game names its behaviours and button handlers to the scene loader.
// The game defines it (calling each subsystem's registration function, see BehaviourRegistry.h);
// the app, the scene checker and the scenario tests call it once after SceneLoader::install.
// Builds without the game link plinkora_game_types_stub, which registers nothing.
#include "engine/scene/BehaviourRegistry.h"
#include "engine/scene/HandlerRegistry.h"

// Registers every game behaviour and button handler.
void registerGameTypes(engine::BehaviourRegistry& behaviours, engine::HandlerRegistry& handlers);
