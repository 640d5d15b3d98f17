#pragma once
// The play flow's behaviours as scene files name them.
#include "engine/scene/BehaviourRegistry.h"
#include "engine/scene/HandlerRegistry.h"

// Registers mainscript, GamePlay, PreTutorial, LevelCounter, Perfect, SoundBase and BackgroundMusic.
void registerPlayTypes(engine::BehaviourRegistry& behaviours, engine::HandlerRegistry& handlers);
