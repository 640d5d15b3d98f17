/*
 * Binds each profile behaviour class to the name the scene loader looks it up by; the handler
 * registry stays untouched.
 */
#include "economy/EconomyTypesRegistry.h"

#include "economy/InitScript.h"
#include "economy/LIFESAddCounter.h"
#include "economy/ProfileCounter.h"

void registerEconomyTypes(engine::BehaviourRegistry& behaviours, engine::HandlerRegistry&) {
  behaviours.add<InitScript>("InitScript");
  behaviours.add<LIFESAddCounter>("LIFESAddCounter");
  behaviours.add<ProfileCounter>("ProfileCounter");
}
