#pragma once
// The target behaviours as scene files name them.
#include "engine/scene/BehaviourRegistry.h"
#include "engine/scene/HandlerRegistry.h"

// Registers SmoothMove, Counter and TargetIcon.
void registerTargetTypes(engine::BehaviourRegistry& behaviours, engine::HandlerRegistry& handlers);
