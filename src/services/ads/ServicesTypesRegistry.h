#pragma once
#include "engine/scene/BehaviourRegistry.h"
#include "engine/scene/HandlerRegistry.h"

// Registers the ad and analytics behaviours and handlers, and the payout rows of the screens.
void registerServicesTypes(engine::BehaviourRegistry& behaviours, engine::HandlerRegistry& handlers);
