/*
 * Holds the strings under which preferences are stored, so that code reading and writing a value
 * agrees on its key. The string is what counts, not the constant's name: KEY_COIN stands for
 * "Gems". Changing a string leaves values saved under the old one unread.
 */
#pragma once
// Shared preference key names.
#include <string>

class PlayPrefConstant {
 public:
  static inline const std::string KEY_LAST_DAY = "lastday";
  static inline const std::string KEY_FREE_LUCKY_TURN_TABLE_COUNT = "free_luck_turntable_count";
  // The two keys ending in "_life" are a second day and count, kept apart from the pair without
  // it.
  static inline const std::string KEY_LAST_DAY_Life = "lastday_life";
  static inline const std::string KEY_LIFE_FREE_LUCKY_TURN_TABLE_COUNT = "free_luck_turntable_count_life";
  static inline const std::string KEY_COIN = "Gems";
  static inline const std::string KEY_FIRST_IN = "firstin";
  static inline const std::string KEY_LANUCH_COUNT = "LAUNCH_CNT";
  static inline const std::string KEY_DEFAULT_AD = "ad";
  static inline const std::string KEY_NO_BANNER_AD = "nobannerads";
  static inline const std::string KEY_NO_AD = "noads";
  static inline const std::string KEY_AD_INTERSTITIAL_ID = "ad_id_i";
  static inline const std::string KEY_CHARTBOOST_ID = "cb_id_a";
  static inline const std::string KEY_CHARTBOOST_SIGN = "cb_id_s";
  static inline const std::string KEY_OPEN_LEVEL = "OpenLevel";
  static inline const std::string KEY_PLAYED_LEVEL = "PlayedLvl";
};
