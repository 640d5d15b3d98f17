/*
 * Sends passed-level events to two services behind one run-wide switch, which the loading decision
 * sets and the deep-link callback may later turn on.
 */
#include "services/analytics/OfferWallReport.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "services/analytics/AnalyticsReport.h"

void OfferWallReport::PassedLevelReport(int level) {
  if (!sendLevelEvent) return;
  const std::string name = "PassedLevel" + std::to_string(level);
  if (std::find(LevelReportLimit.begin(), LevelReportLimit.end(), level) != LevelReportLimit.end()) {
    AnalyticsReport::Send("offerwall", name, {{"value", "0"}});
    engine::Log::debug("[OfferWall] " + name);
  }
  // The lists are checked independently: level 20 goes to both services, level 15 to the offer
  // wall alone.
  if (std::find(tenjinReportLimit.begin(), tenjinReportLimit.end(), level) != tenjinReportLimit.end()) {
    AnalyticsReport::Send("attribution", name);
    engine::Log::debug("[Attribution] " + name);
  }
}

void OfferWallReport::DecideAtLoading(bool oldUser) {
  sendLevelEvent = engine::Prefs::global().getInt("UserSource", -1) == 1 || !oldUser;
}
