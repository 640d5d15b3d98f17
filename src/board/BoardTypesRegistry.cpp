/*
 * Binds the type names to the board's behaviour classes and passes the same registries on to the
 * target and creature registrations, so a single call covers all three groups.
 */
#include "board/BoardTypesRegistry.h"

#include "ball/ball.h"
#include "ball/bouncer.h"
#include "board/BallCreator.h"
#include "board/ColorBallScript.h"
#include "board/Grid.h"
#include "board/creatures/CreatureTypesRegistry.h"
#include "play/targets/TargetTypesRegistry.h"

void registerBoardTypes(engine::BehaviourRegistry& behaviours, engine::HandlerRegistry& handlers) {
  behaviours.add<BallCreator>("BallCreator");
  behaviours.add<Grid>("Grid");
  behaviours.add<ColorBallScript>("ColorBallScript");
  behaviours.add<ball>("ball");
  behaviours.add<bouncer>("bouncer");
  registerTargetTypes(behaviours, handlers);
  registerCreatureTypes(behaviours, handlers);
}
