/*
 * Ties the names that scene data uses to the two store behaviours and the prompt's three button
 * methods; renaming a string here breaks scenes that use it.
 */
#include "services/store/StoreTypesRegistry.h"

#include "platform/store/StorePrompt.h"
#include "services/store/InAppsIntegration.h"

void registerStoreTypes(engine::BehaviourRegistry& behaviours, engine::HandlerRegistry& handlers) {
  behaviours.add<InAppsIntegration>("InAppsIntegration");
  behaviours.add<platform::StorePrompt>("StorePrompt");
  handlers.add("StorePrompt.Confirm", &platform::StorePrompt::Confirm);
  handlers.add("StorePrompt.Cancel", &platform::StorePrompt::Cancel);
  handlers.add("StorePrompt.Fail", &platform::StorePrompt::Fail);
}
