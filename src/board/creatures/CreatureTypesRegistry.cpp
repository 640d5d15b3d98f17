/*
 * Ties four behaviour types to the names scene files use for them, so renaming one here means
 * changing the scene data too; the handler registry is left untouched.
 */
#include "board/creatures/CreatureTypesRegistry.h"

#include "board/creatures/BabyJumpAnimation.h"
#include "board/creatures/MaMaAnimation.h"
#include "board/creatures/Pot.h"
#include "board/creatures/YeZi.h"

void registerCreatureTypes(engine::BehaviourRegistry& behaviours, engine::HandlerRegistry&) {
  behaviours.add<MaMaAnimation>("MaMaAnimation");
  behaviours.add<BabyJumpAnimation>("BabyJumpAnimation");
  behaviours.add<Pot>("Pot");
  behaviours.add<YeZi>("YeZi");
}
