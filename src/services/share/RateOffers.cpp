/*
 * Decides whether a rating is asked for and with which title, from the stored "OpenLevel", "rted"
 * and one counter per offer. The map's offer comes in through OfferBeforeLevel and popupDialog,
 * the out-of-moves offer through popupGameOverCoinDialog. Both run their checks first, then count
 * the attempt, then show the same "RateDialog".
 */
#include "services/share/RateOffers.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "platform/share/SystemLanguage.h"
#include "services/share/AndroidShare.h"
#include "ui/Dialogs.h"
#include "play/GameObjects.h"

namespace {
bool groupA(engine::Engine& e) { return RateOffers::InGroupA(SystemLanguage(), e.calendar().localOffset()); }

bool show(engine::Engine& e, const std::string& title) {
  engine::GameObject* dialog = FindAny(e, "Canvas/RateDialog");
  if (!dialog) return false;
  SetChildText(dialog, "Image/Title", title);
  return ShowDialog(e, "RateDialog");
}

bool alreadyRated() {
  if (engine::Prefs::global().getInt("rted", 0) <= 0) return false;
  engine::Log::debug("[RT]Already rted");
  return true;
}

// Raises and saves the counter on each call, so callers must make their other checks first or they
// would use up attempts.
int countUp(const char* key) {
  engine::Prefs& p = engine::Prefs::global();
  int n = p.getInt(key, 0) + 1;
  p.setInt(key, n);
  p.save();
  return n;
}
}  // namespace

bool RateOffers::InGroupA(const std::string& language, std::int64_t utcOffsetSeconds) {
  // The division cuts toward zero: -9.5 hours (-34200 s) gives -9 and is in the group, while -5.5
  // hours gives -5 and is not.
  std::int64_t hours = utcOffsetSeconds / 3600;
  return language == "en" && hours >= -9 && hours <= -6;
}

bool RateOffers::popupDialog(engine::Engine& e) {
  if (alreadyRated()) return false;
  const int level = engine::Prefs::global().getInt("OpenLevel", 1);
  if (level != 7 && level != 26 && level != 31) return false;
  // The new count is compared, so counts 1, 2 and 3 pass and 4 stops. Levels 7, 26 and 31 share
  // this one counter.
  if (countUp("pingcnt") > 3) return false;
  // Level 7 always asks for a plain rating; level 26 offers coins outside group A while the offer
  // is on. This is set before the dialog shows because its button reads it.
  rtnormal = level == 7 || groupA(e) || !AndroidShare::rateForCoinsOn();
  return show(e, rtnormal ? "Do you like our game! Could you please take a moment to rate it?"
                          : "Like our game? Give us a 5 stars to get 25 coins.");
}

bool RateOffers::popupGameOverCoinDialog(engine::Engine& e) {
  if (alreadyRated() || groupA(e) || !AndroidShare::rateForCoinsOn()) return false;
  const int level = engine::Prefs::global().getInt("OpenLevel", 1);
  if (level != 25 && level != 35) return false;
  if (countUp("popcnt") > 3) return false;
  return show(e, "Give us 5 stars to get 25 free coins for buying more balls?");
}

bool RateOffers::OfferBeforeLevel(engine::Engine& e, int number) {
  // With "OpenLevel" at 7 only level 8 can bring the offer; replaying level 3 goes straight on.
  if (number != engine::Prefs::global().getInt("OpenLevel", 1) + 1) return false;
  return popupDialog(e);
}
