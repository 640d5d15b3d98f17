/*
 * Sends named events with key and value pairs to the event log, which is opened when first needed.
 * The FlurryLog forms all end in the one that takes a parameter list, and that one calls Send.
 * FrontierWin handles a won level: it raises the level count, reports the level and calls
 * AdjustReport, which compares the ad and level counts with a milestone and, when they suffice,
 * has ADjustLevelCompleteReport send the conversion.
 */
#include "services/analytics/AnalyticsReport.h"

#include "economy/GameDataManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "level/Settings.h"
#include "level/Util.h"
#include "platform/analytics/EventLog.h"
#include "services/analytics/ConversionReport.h"
#include "services/analytics/Milestones.h"
#include "services/analytics/OfferWallReport.h"

namespace {
constexpr int kLevelsPerGroup = 95;

// Uses the log that is already open, if there is one. The settings are read only when this
// function opens the log itself, so a later change to them does not reach an open log.
platform::EventLog* eventLog() {
  if (platform::EventLog* log = platform::EventLog::Current()) return log;
  platform::EventLogConfig c;
  // A run without a data folder of its own (memory-only store: tests, simulations) keeps no file.
  if (engine::Prefs::global().isPersistent()) c.file = Util::PersistentDataPath() + "/events.jsonl";
  c.maxBytes = Settings::current().integer("events_max_bytes", c.maxBytes);
  c.collectorUrl = Settings::current().text("analytics_url", "");
  platform::EventLog::Open(std::move(c));
  return platform::EventLog::Current();
}

std::string consoleText(const std::string& event, const AnalyticsParams& params) {
  std::string s = event + "{";
  // The separator is put before each pair but the first: event "Win" with a = 1 and b = 2 gives
  // "Win{a: 1, b: 2}".
  for (size_t i = 0; i < params.size(); ++i) s += (i ? ", " : "") + params[i].first + ": " + params[i].second;
  return s + "}";
}
}  // namespace

void AnalyticsReport::Send(const std::string& service, const std::string& name, const AnalyticsParams& params) {
  platform::AnalyticsEvent e;
  // Without a current engine there is no calendar to ask, so the event carries time 0.
  e.time = engine::Engine::hasCurrent() ? engine::Engine::current().calendar().utcNow() : 0;
  e.service = service;
  e.name = name;
  e.params = params;
  eventLog()->send(std::move(e));
}

// The event is sent whatever the flag says; debug only decides whether it is also written to the
// console log.
void AnalyticsReport::FlurryLog(bool debug, const std::string& event, const AnalyticsParams& params) {
  Send("analytics", event, params);
  if (debug) engine::Log::debug(params.empty() ? event : consoleText(event, params));
}

void AnalyticsReport::FlurryLog(bool debug, const std::string& event, const std::string& key, const std::string& value) {
  FlurryLog(debug, event, AnalyticsParams{{key, value}});
}

void AnalyticsReport::FlurryLog(bool log, const std::string& event) { FlurryLog(log, event, AnalyticsParams{}); }

void AnalyticsReport::FlurryLog(bool debug, const std::string& event, const std::string& key1,
                                const std::string& value1, const std::string& key2, const std::string& value2) {
  FlurryLog(debug, event, AnalyticsParams{{key1, value1}, {key2, value2}});
}

// Whole-number division forms the group: level 94 gives "group0", level 95 gives "group1", and
// level 200 gives "group2" with the value "200".
std::pair<std::string, std::string> AnalyticsReport::GroupParam(int level) {
  return {"group" + std::to_string(level / kLevelsPerGroup), std::to_string(level)};
}

void AnalyticsReport::LogLevelPassed(int level, bool debug) {
  auto [k, v] = GroupParam(level);
  FlurryLog(debug, "LevelPassed_en", k, v);
}

void AnalyticsReport::LogFullAdsByLevel(bool debug) {
  auto [k, v] = GroupParam(GameDataManager::getInstance()->GetPlayedLevel());
  FlurryLog(debug, "FullAdsByLevel", k, v);
}

void AnalyticsReport::LogVideoAdsByLevel(bool debug) {
  auto [k, v] = GroupParam(GameDataManager::getInstance()->GetPlayedLevel());
  FlurryLog(debug, "VideoAdsByLevel", k, v);
}

void AnalyticsReport::ChangeToTapjoy(bool debug) { FlurryLog(debug, "ChangeToTapjoy"); }

void AnalyticsReport::FrontierWin(int level) {
  GameDataManager* data = GameDataManager::getInstance();
  // The win is counted before AdjustReport runs, so the level just passed is part of the total it
  // checks.
  data->SetCompleteLevelCount(data->CompleteLevelCount() + 1);
  OfferWallReport::PassedLevelReport(level);
  LogLevelPassed(level, true);
  AdjustReport();
}

void AnalyticsReport::AdjustReport() {
  engine::Prefs& prefs = engine::Prefs::global();
  // Leaves before the counts are touched, so they are not reset for a player with "noads".
  if (prefs.getInt("noads", 0) == 1) return;
  GameDataManager* data = GameDataManager::getInstance();
  const int level = data->GetOpenLevel();
  const Milestone* row = FindMilestone(level);
  // On a level without a milestone the counts are kept and go on growing towards the next one.
  if (!row) return;
  // Both counts are read before they are set to 0. The reset happens whether or not the milestone
  // is met, so the next one starts counting afresh.
  const int ads = data->CompleteAdDisplayCount();
  const int levels = data->CompleteLevelCount();
  data->SetCompleteAdDisplayCount(0);
  data->SetCompleteLevelCount(0);
  const std::string key(row->key);
  const std::string_view shortfall = MilestoneShortfall(*row, ads, levels);
  // An empty shortfall means the milestone's demands are met; otherwise its text is sent as the
  // value of the second event.
  if (shortfall.empty()) {
    FlurryLog(true, "AdjustStatus", key, "yes");
    ADjustLevelCompleteReport(level);
  } else {
    FlurryLog(true, "AdjustStatus", key, "no");
    FlurryLog(true, "MaybeCheat", key, std::string(shortfall));
  }
}

void AnalyticsReport::ADjustLevelCompleteReport(int level) {
  if (!FindMilestone(level)) return;
  const std::string key = "ADjust_Level_Complete_" + std::to_string(level);
  engine::Prefs& prefs = engine::Prefs::global();
  if (prefs.hasKey(key)) return;
  prefs.setInt(key, 1);
  // The mark is stored before the conversion is sent, so a level is not reported twice. If the
  // game stops between the two, that report is lost rather than repeated.
  prefs.save();
  ConversionReport::TrackLevel(level);
  engine::Log::debug(key);
}
