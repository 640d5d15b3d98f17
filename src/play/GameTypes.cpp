// The game's behaviours and handlers for the scene loader.
#include "engine/scene/GameTypes.h"

#include "board/BoardTypesRegistry.h"
#include "play/PlayTypesRegistry.h"

void registerGameTypes(engine::BehaviourRegistry& behaviours, engine::HandlerRegistry& handlers) {
  registerBoardTypes(behaviours, handlers);
  registerPlayTypes(behaviours, handlers);
}
