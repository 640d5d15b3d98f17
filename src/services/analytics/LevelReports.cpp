/*
 * Sends the events of a level start, then, for a start from the play dialog, looks one level back
 * and reports its failures. A preference key per started level keeps that second half from
 * repeating.
 */
#include "services/analytics/LevelReports.h"

#include <string>

#include "economy/GameDataManager.h"
#include "engine/prefs/Prefs.h"
#include "services/analytics/AnalyticsReport.h"

namespace {
constexpr int kNamedLevels = 200;  // levels reported under a name of their own
}  // namespace

void ReportLevelPlayed(int level, bool fromPlayDialog) {
  const std::string text = std::to_string(level);
  AnalyticsReport::FlurryLog(true, "[Game]Played");
  if (level <= kNamedLevels) AnalyticsReport::FlurryLog(true, "[Level]" + text);
  AnalyticsReport::FlurryLog(true, "[Level]", "level", text);
  // Level 1 has none before it and returns without writing the key.
  const int before = level - 1;
  if (!fromPlayDialog || before < 1) return;
  engine::Prefs& prefs = engine::Prefs::global();
  const std::string once = "FlurryLevelFailed" + text;
  if (prefs.hasKey(once)) return;
  // The mark names the started level: starting 201 marks 201 and reports level 200.
  prefs.setInt(once, 1);
  const std::string fails = std::to_string(GameDataManager::getInstance()->GetLevelFailedCount(before));
  if (before <= kNamedLevels)
    AnalyticsReport::FlurryLog(true, "[Level]" + std::to_string(before), "failed_cnt", fails);
  else
    AnalyticsReport::FlurryLog(true, "[Level]FailedCount", "failed_cnt_" + std::to_string(before), fails);
}
