/*
 * Binds each target behaviour class to its scene name; changing a string breaks scenes that use
 * it.
 */
#include "play/targets/TargetTypesRegistry.h"

#include "play/targets/Counter.h"
#include "play/targets/SmoothMove.h"
#include "play/targets/TargetIcon.h"

void registerTargetTypes(engine::BehaviourRegistry& behaviours, engine::HandlerRegistry&) {
  behaviours.add<SmoothMove>("SmoothMove");
  behaviours.add<Counter>("Counter");
  behaviours.add<TargetIcon>("TargetIcon");
}
