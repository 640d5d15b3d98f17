/*
 * Hands the store page or a support mail to the platform, with the addresses taken from the
 * settings. rtUs also stores that the player went to rate, which RateOffers checks before it asks
 * again.
 */
#include "services/share/AndroidShare.h"

#include "economy/InitScript.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "level/Settings.h"
#include "platform/share/Handoff.h"

bool AndroidShare::rateForCoinsOn() {
  // Only the exact texts "false" and "0" switch the offer off; "False" or "no" leaves it on.
  const std::string on = Settings::current().text("rate_for_coins", "true");
  return on != "false" && on != "0";
}

std::string AndroidShare::storePage() {
  const Settings& s = Settings::current();
  return s.text("store_page", "") + Handoff::percentEncode(s.text("package_id", ""));
}

bool AndroidShare::rtUs(bool normalflag) {
  // The hand-off comes first, so a failed one leaves "rted" unset and the rating offers keep
  // coming.
  if (!Handoff::view(storePage())) {
    engine::Log::warning("[RT] the store page could not be opened: nothing stored");
    return false;
  }
  engine::Prefs& p = engine::Prefs::global();
  p.setInt("rted", 1);
  p.save();
  if (!normalflag && rateForCoinsOn())
    if (InitScript* profile = InitScript::Instance) profile->AddGems(kRateCoins, 1, 1);
  return true;
}

bool AndroidShare::mailUs() {
  return Handoff::mail(Settings::current().text("support_email", ""), "Support", "Edit Your Suggestion");
}
