#pragma once
// The game's analytics: the send helpers every screen uses, the level-group parameter, the reports
// of a won frontier level and the level milestones of the conversion service. Events are
// fire-and-forget: they go to the run's event log (platform/analytics), opened on first use in the
// data folder ("events.jsonl", only when the preference store is a file there) with the collector
// address of the settings ("analytics_url").
#include <string>
#include <utility>
#include <vector>

using AnalyticsParams = std::vector<std::pair<std::string, std::string>>;

class AnalyticsReport {
 public:
  // The event with one parameter; with debug also a console line "event{key: value}".
  static void FlurryLog(bool debug, const std::string& event, const std::string& key, const std::string& value);
  // The event without parameters; with log also a console line.
  static void FlurryLog(bool log, const std::string& event);
  // The event with two parameters ("event{k1: v1, k2: v2}" on the console with debug).
  static void FlurryLog(bool debug, const std::string& event, const std::string& key1, const std::string& value1,
                        const std::string& key2, const std::string& value2);
  // The event with any parameters.
  static void FlurryLog(bool debug, const std::string& event, const AnalyticsParams& params);

  // The group parameter of a level: {"group" + level / 95, the level's decimal text}.
  static std::pair<std::string, std::string> GroupParam(int level);
  // "LevelPassed_en" with the level's group parameter.
  static void LogLevelPassed(int level, bool debug);
  // "FullAdsByLevel" / "VideoAdsByLevel" with the group parameter of the played level.
  static void LogFullAdsByLevel(bool debug);
  static void LogVideoAdsByLevel(bool debug);
  // "ChangeToTapjoy".
  static void ChangeToTapjoy(bool debug);

  // A won level that is the furthest played: counts it, then the offer-wall, analytics and milestone
  // reports.
  static void FrontierWin(int level);
  // The milestone check at the open level (nothing in the no-ads state).
  static void AdjustReport();
  // The conversion of a milestone level, at most once per installation.
  static void ADjustLevelCompleteReport(int level);

  // Sends an event of a service ("analytics", "conversion", "attribution", "offerwall") to the log.
  static void Send(const std::string& service, const std::string& name, const AnalyticsParams& params = {});
};
