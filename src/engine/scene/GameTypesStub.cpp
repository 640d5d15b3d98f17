// Stands in for the game's registrations where the game is not linked.
#include "engine/scene/GameTypes.h"

void registerGameTypes(engine::BehaviourRegistry&, engine::HandlerRegistry&) {}
