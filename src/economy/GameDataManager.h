#pragma once
// Per-level records and a few counters in the preference store.
#include <cstdint>
#include <string>

#include "fx/Singleton.h"

class GameDataManager : public Singleton<GameDataManager> {
 public:
  // Cache of "Complete_AdDisplay_Count"; -1 until first read.
  static int _CompleteAdDisplayCount;

  // "Level.{0:000}.StarsCount" for the level.
  static std::string GetLevelKey(int number);
  // Best stars of the level (0 when none).
  int LoadLevelStarsCount(int level) const;
  // Stores the level's stars.
  void SaveLevelStarsCount(int level, int starsCount);
  // Forgets the level's stars.
  void ClearLevelProgress(int level);

  // "Score" + level.
  static std::string getScoreKey(int level);
  // Best score of the level (0 when none).
  int GetLevelScore(int level) const;
  // Stores the level's best score.
  void SetLevelScore(int level, int score);

  // "LevelFail" + level.
  static std::string getFailedCountKey(int level);
  // Times the level was lost.
  int GetLevelFailedCount(int level) const;
  // Stores the times the level was lost, and saves.
  void SetLevelFailedCount(int level, int count);

  // Levels completed since the last milestone report ("Complete_Level_Count").
  int CompleteLevelCount() const;
  // Sets it (no save).
  void SetCompleteLevelCount(int count);
  // Ads shown since the last milestone report (cached after the first read).
  int CompleteAdDisplayCount();
  // Sets it; writes only when it differs from the cache.
  void SetCompleteAdDisplayCount(int count);

  // Launch count ("LAUNCH_CNT").
  int GetLanuchCount() const;
  // Stores the launch count.
  void SetLanuchCount(int count);
  // True once "firstin" holds the first launch time.
  bool IsFirstIn() const;
  // Same as IsFirstIn: a player who launched before.
  bool IsOldUser() const { return IsFirstIn(); }
  // Stores the first launch time (ms since 1970) as decimal text and saves.
  void SetFirstIn(int64_t millis);
  // The first launch time (0 when missing or unreadable).
  int64_t GetFirstIn() const;

  // The level selected for play (default 1).
  int GetOpenLevel() const;
  // The highest level ever selected (default 0).
  int GetPlayedLevel() const;
  // Stores the highest level ever selected and saves.
  void SetPlayedLevel(int level);

  // Stores the coin balance and saves.
  void SetCoins(int coins);
  // Stores an int and saves.
  void SaveInt(const std::string& key, int value);
};
