#pragma once
// Puts the class-wide level model back to its start values between test cases.
#include "level/LevelData.h"
#include "level/QApp.h"

inline void ResetLevelModel() {
  LevelData::map.fill(0);
  LevelData::boosts.fill(false);
  LevelData::requestMissions.clear();
  LevelData::mode = ModeGame::Vertical;
  LevelData::limitAmount = 40;
  LevelData::whichlevel = 0;
  LevelData::startReadData = false;
  LevelData::colorsDict.clear();
  LevelData::key = 0;
  LevelData::colors = 0;
  LevelData::star1 = LevelData::star2 = LevelData::star3 = 0;
  QApp::Instance().loadLevelFromResource = false;
}

// The colour set as a list of codes in key order.
inline std::vector<int> ColorCodes() {
  std::vector<int> out;
  for (const auto& [k, v] : LevelData::colorsDict) out.push_back(static_cast<int>(v));
  return out;
}

inline std::string Rows(int count, const std::string& row) {
  std::string out;
  for (int i = 0; i < count; ++i) out += row + "\n";
  return out;
}
