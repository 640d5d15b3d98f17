#pragma once
// Sharing, rating and notifications as scene files name them.
#include "engine/scene/BehaviourRegistry.h"
#include "engine/scene/HandlerRegistry.h"

// Registers VantorShare, PrivacyPolicy, LocalNotification and the rate dialog's buttons, installs
// the play services with the rate-for-coins offer and puts the map's rate offer before the next level.
void registerShareTypes(engine::BehaviourRegistry& behaviours, engine::HandlerRegistry& handlers);
