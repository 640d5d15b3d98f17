/*
 * Tracks level targets as counters. InitScore sets one zero counter per requested mission,
 * AddScore raises the first of a type, and IsWin compares them with LevelData::requestMissions, so
 * InitScore has to run before scores are added.
 */
#include "level/MissionManager.h"

#include "level/LevelData.h"

MissionManager* MissionManager::Instance = nullptr;

MissionManager::MissionManager() { Instance = this; }

MissionManager::~MissionManager() {
  // A newer manager may already have taken Instance; destroying the older one must not clear it.
  if (Instance == this) Instance = nullptr;
}

void MissionManager::InitScore(const std::vector<Mission>& requested) {
  missionScores.clear();
  for (const auto& m : requested) missionScores.emplace_back(0, m.type);
}

void MissionManager::AddScore(int value, MissionType type) {
  if (Mission* m = GetMission(type)) m->amount += value;
}

Mission* MissionManager::GetMission(MissionType type) {
  for (auto& m : missionScores) {
    if (m.type == type) return &m;
  }
  return nullptr;
}

bool MissionManager::IsWin() {
  // An empty request list wins at once, while a requested type without a counter can never win.
  for (const auto& wanted : LevelData::requestMissions) {
    Mission* got = GetMission(wanted.type);
    if (got == nullptr || got->amount < wanted.amount) return false;
  }
  return true;
}
