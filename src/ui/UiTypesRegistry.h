#pragma once
// The screens' behaviours and button handlers for the scene loader; installs the screens' side of
// the play flow.
#include "engine/scene/BehaviourRegistry.h"
#include "engine/scene/HandlerRegistry.h"

// Registers the pages, the loader, the curtain, the map and the dialogs.
void registerUiTypes(engine::BehaviourRegistry& behaviours, engine::HandlerRegistry& handlers);
