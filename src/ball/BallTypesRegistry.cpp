/*
 * Ties each behaviour class to the text name a scene file uses for it, so a renamed string breaks
 * that lookup.
 */
#include "ball/BallTypesRegistry.h"

#include "ball/DrawLine.h"
#include "ball/KeyAim.h"
#include "ball/LinePoint.h"
#include "ball/RotateFaShePao.h"

void registerBallTypes(engine::BehaviourRegistry& behaviours, engine::HandlerRegistry&) {
  behaviours.add<DrawLine>("DrawLine");
  behaviours.add<KeyAim>("KeyAim");
  behaviours.add<LinePoint>("LinePoint");
  behaviours.add<RotateFaShePao>("RotateFaShePao");
}
