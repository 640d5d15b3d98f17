/*
 * Adds two behaviour classes to the registry under their own class names; the handler registry is
 * left untouched.
 */
#include "ball/obstacles/ObstacleTypesRegistry.h"

#include "ball/obstacles/DarkCloud.h"
#include "ball/obstacles/LockLevelRounded.h"

void registerObstacleTypes(engine::BehaviourRegistry& behaviours, engine::HandlerRegistry&) {
  behaviours.add<DarkCloud>("DarkCloud");
  behaviours.add<LockLevelRounded>("LockLevelRounded");
}
