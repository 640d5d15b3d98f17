/*
 * Maps level records and player counters to keys of the global preference store, giving a default
 * when a key is missing. One helper per record builds the key from the level number, so reads,
 * writes and clears meet on the same entry. Stars, scores, launch count and milestone counters are
 * set without a save() here, while lost counts, first launch, played level and coins save at once.
 */
#include "economy/GameDataManager.h"

#include <charconv>
#include <cstdio>

#include "economy/PlayPrefConstant.h"
#include "engine/prefs/Prefs.h"

namespace {
engine::Prefs& prefs() { return engine::Prefs::global(); }
}  // namespace

int GameDataManager::_CompleteAdDisplayCount = -1;

// Pads to at least three digits: level 7 gives "Level.007.StarsCount", level 1234 gives
// "Level.1234.StarsCount". Changing the format would orphan stars already stored.
std::string GameDataManager::GetLevelKey(int number) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "Level.%03d.StarsCount", number);
  return buf;
}

int GameDataManager::LoadLevelStarsCount(int level) const { return prefs().getInt(GetLevelKey(level), 0); }
void GameDataManager::SaveLevelStarsCount(int level, int starsCount) { prefs().setInt(GetLevelKey(level), starsCount); }
void GameDataManager::ClearLevelProgress(int level) { prefs().deleteKey(GetLevelKey(level)); }

std::string GameDataManager::getScoreKey(int level) { return "Score" + std::to_string(level); }
int GameDataManager::GetLevelScore(int level) const { return prefs().getInt(getScoreKey(level), 0); }
void GameDataManager::SetLevelScore(int level, int score) { prefs().setInt(getScoreKey(level), score); }

std::string GameDataManager::getFailedCountKey(int level) { return "LevelFail" + std::to_string(level); }
int GameDataManager::GetLevelFailedCount(int level) const { return prefs().getInt(getFailedCountKey(level), 0); }
void GameDataManager::SetLevelFailedCount(int level, int count) {
  prefs().setInt(getFailedCountKey(level), count);
  prefs().save();
}

int GameDataManager::CompleteLevelCount() const { return prefs().getInt("Complete_Level_Count", 0); }
void GameDataManager::SetCompleteLevelCount(int count) { prefs().setInt("Complete_Level_Count", count); }

int GameDataManager::CompleteAdDisplayCount() {
  if (_CompleteAdDisplayCount < 0) _CompleteAdDisplayCount = prefs().getInt("Complete_AdDisplay_Count", 0);
  return _CompleteAdDisplayCount;
}

void GameDataManager::SetCompleteAdDisplayCount(int count) {
  // Reading through the getter fills the cache first, so even the first call compares with the
  // stored count and not with -1.
  if (count == CompleteAdDisplayCount()) return;
  _CompleteAdDisplayCount = count;
  prefs().setInt("Complete_AdDisplay_Count", count);
}

int GameDataManager::GetLanuchCount() const { return prefs().getInt(PlayPrefConstant::KEY_LANUCH_COUNT, 0); }
void GameDataManager::SetLanuchCount(int count) { prefs().setInt(PlayPrefConstant::KEY_LANUCH_COUNT, count); }

// Tests only that the key exists, so a player whose stored time is unreadable still counts as
// launched before.
bool GameDataManager::IsFirstIn() const { return prefs().hasKey(PlayPrefConstant::KEY_FIRST_IN); }

void GameDataManager::SetFirstIn(int64_t millis) {
  prefs().setString(PlayPrefConstant::KEY_FIRST_IN, std::to_string(millis));
  prefs().save();
}

int64_t GameDataManager::GetFirstIn() const {
  std::string text = prefs().getString(PlayPrefConstant::KEY_FIRST_IN, "");
  int64_t value = 0;
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a number: "1200" gives 1200, while "1200x", an empty text or an
  // overflowing one gives 0.
  return ec == std::errc() && p == text.data() + text.size() ? value : 0;
}

int GameDataManager::GetOpenLevel() const { return prefs().getInt(PlayPrefConstant::KEY_OPEN_LEVEL, 1); }
int GameDataManager::GetPlayedLevel() const { return prefs().getInt(PlayPrefConstant::KEY_PLAYED_LEVEL, 0); }
void GameDataManager::SetPlayedLevel(int level) { SaveInt(PlayPrefConstant::KEY_PLAYED_LEVEL, level); }

void GameDataManager::SetCoins(int coins) { SaveInt(PlayPrefConstant::KEY_COIN, coins); }

void GameDataManager::SaveInt(const std::string& key, int value) {
  prefs().setInt(key, value);
  prefs().save();
}
