/*
 * Wires sharing and rating into the game: scene names for the behaviours and buttons, the play
 * services that carry the coin offer, and the level gate that may put the rate dialog before a
 * level.
 */
#include "services/share/ShareTypesRegistry.h"

#include "economy/InitScript.h"
#include "engine/core/Engine.h"
#include "services/share/AndroidShare.h"
#include "services/share/LocalNotification.h"
#include "services/share/PrivacyPolicy.h"
#include "services/share/RateHandlers.h"
#include "services/share/RateOffers.h"
#include "services/share/RateServices.h"
#include "services/share/VantorShare.h"

void registerShareTypes(engine::BehaviourRegistry& behaviours, engine::HandlerRegistry& handlers) {
  // Static, so the pointer given to Install stays valid after this function returns.
  static RateServices services;
  PlayServices::Install(&services);

  behaviours.add<VantorShare>("VantorShare");
  behaviours.add<PrivacyPolicy>("PrivacyPolicy");
  behaviours.add<LocalNotification>("LocalNotification");
  handlers.add("VantorShare.Share", &VantorShare::Share);
  handlers.add("PrivacyPolicy.OnPrivacyPolicyClick", &PrivacyPolicy::OnPrivacyPolicyClick);
  registerRateHandlers(handlers);
  // Buttons outside a dialog (the home screen's row): the hand-off alone.
  handlers.addFree("AndroidShare.rtUs", [](engine::GameObject&, const std::string&) { AndroidShare::rtUs(true); });
  handlers.addFree("AndroidShare.mailUs", [](engine::GameObject&, const std::string&) { AndroidShare::mailUs(); });
  // When the offer shows, open is dropped and the dialog's buttons bring up the next level
  // instead; otherwise open must be called here or the level would not open.
  InitScript::AddLevelGate("rate", [](int number, std::function<void()> open) {
    if (!RateOffers::OfferBeforeLevel(engine::Engine::current(), number)) open();
  });
}
