/*
 * Reports two stored numbers once at start, with -1 standing for an absent key.
 */
#include "services/analytics/LaunchReport.h"

#include <string>

#include "engine/prefs/Prefs.h"
#include "services/analytics/AnalyticsReport.h"

void LaunchReport::start() {
  engine::Prefs& prefs = engine::Prefs::global();
  // A stored 0 is still reported; a stored -1 is skipped like a missing key.
  const int gems = prefs.getInt("Gems", -1);
  if (gems != -1) AnalyticsReport::FlurryLog(true, "[CurrentGems]", "CurrentGems", std::to_string(gems));
  const int maxLevel = prefs.getInt("MaxLevel", -1);
  if (maxLevel != -1) AnalyticsReport::FlurryLog(true, "[CurrentLevel]", "CurrentLevel", std::to_string(maxLevel));
}
