#pragma once
// The tutorials' behaviours and handlers as scene files name them.
#include "engine/scene/BehaviourRegistry.h"
#include "engine/scene/HandlerRegistry.h"

// Registers Tutorial, HowToPlay and the tutorial dialogs' close handlers, and installs the play
// services that open a level's tutorial (after the screens' own registration).
void registerTutorialTypes(engine::BehaviourRegistry& behaviours, engine::HandlerRegistry& handlers);
