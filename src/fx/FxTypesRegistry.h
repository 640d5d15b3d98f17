#pragma once
// The presentation kit's behaviours as scene files name them.
#include "engine/scene/BehaviourRegistry.h"
#include "engine/scene/HandlerRegistry.h"

// Registers the frame animations, flashes, tweens, small effects, screen fitting and the template
// kit; in development builds also the test panel (TestFunc) and its button handlers.
void registerFxTypes(engine::BehaviourRegistry& behaviours, engine::HandlerRegistry& handlers);
