// The game's behaviours and handlers for the scene loader.
#include "engine/scene/GameTypes.h"

#include "ball/BallTypesRegistry.h"
#include "ball/obstacles/ObstacleTypesRegistry.h"
#include "board/BoardTypesRegistry.h"
#include "fx/FxTypesRegistry.h"
#include "economy/EconomyTypesRegistry.h"
#include "play/LooksTypesRegistry.h"
#include "play/PlayTypesRegistry.h"
#include "play/boosts/BoostsTypesRegistry.h"
#include "services/ads/ServicesTypesRegistry.h"
#include "services/config/ConfigTypesRegistry.h"
#include "services/share/ShareTypesRegistry.h"
#include "tutorial/TutorialTypesRegistry.h"
#include "ui/UiTypesRegistry.h"

// Hands the same two registries to each group's own register function, so a new group needs both
// its header and a call here. OpenGameScreen runs this right after installing the loader and
// before loading the scene, because the loader can only build behaviours whose names it already
// knows. A new behaviour in an existing group belongs in that group's function and needs no change
// here.
void registerGameTypes(engine::BehaviourRegistry& behaviours, engine::HandlerRegistry& handlers) {
  registerBoardTypes(behaviours, handlers);
  registerBallTypes(behaviours, handlers);
  registerObstacleTypes(behaviours, handlers);
  registerPlayTypes(behaviours, handlers);
  registerBoostsTypes(behaviours, handlers);
  registerLooksTypes(behaviours, handlers);
  registerFxTypes(behaviours, handlers);
  registerEconomyTypes(behaviours, handlers);
  registerServicesTypes(behaviours, handlers);
  registerUiTypes(behaviours, handlers);
  registerTutorialTypes(behaviours, handlers);
  registerConfigTypes(behaviours, handlers);
  registerShareTypes(behaviours, handlers);
}
