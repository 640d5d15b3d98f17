/*
 * Binds the update prompt's behaviours and button handlers to their scene names and adds the
 * prompt as a level gate.
 */
#include "services/config/ConfigTypesRegistry.h"

#include "economy/InitScript.h"
#include "services/config/ConfigCenter.h"
#include "services/config/UpdateDialog.h"

void registerConfigTypes(engine::BehaviourRegistry& behaviours, engine::HandlerRegistry& handlers) {
  behaviours.add<ConfigCenter>("ConfigCenter");
  behaviours.add<UpdateDialog>("UpdateDialog");
  handlers.add("UpdateDialog.Update", &UpdateDialog::Update);
  handlers.add("UpdateDialog.Later", &UpdateDialog::Later);
  // The gate ignores the level number and hands over next, so from here on showUDByType decides
  // when the level opens.
  InitScript::AddLevelGate("update", [](int, std::function<void()> next) { ConfigCenter::showUDByType(std::move(next)); });
}
