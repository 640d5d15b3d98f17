#pragma once
// The offer-wall service's level events, for players who came from the offer wall (or new players):
// "PassedLevel" + level at the levels of LevelReportLimit to the offer wall, and at those of
// tenjinReportLimit to the attribution service.
#include <vector>

class OfferWallReport {
 public:
  // Level events are sent this run (set by the loading screen, or by the deep link).
  static inline bool sendLevelEvent = false;
  static inline const std::vector<int> LevelReportLimit = {1, 2, 3, 5, 10, 15, 20, 30, 50, 75, 100, 200, 300};
  static inline const std::vector<int> tenjinReportLimit = {20, 50, 100, 200, 300};

  // The level events of a won frontier level.
  static void PassedLevelReport(int level);
  // The loading screen's rule (each start of the app): on when "UserSource" is 1 or the player is new.
  static void DecideAtLoading(bool oldUser);
};
