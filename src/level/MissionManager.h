#pragma once
// Progress towards the level targets of the key=value encoding.
#include <vector>

#include "level/Mission.h"

class MissionManager {
 public:
  // The manager constructed last (null once it is gone).
  static MissionManager* Instance;

  // Becomes the Instance.
  MissionManager();
  ~MissionManager();
  MissionManager(const MissionManager&) = delete;
  MissionManager& operator=(const MissionManager&) = delete;

  // One tracked mission per requested target, amounts counting up from 0.
  std::vector<Mission> missionScores;

  // Starts tracking: one mission of each requested type, in order, with amount 0.
  void InitScore(const std::vector<Mission>& requested);
  // Adds value to the first tracked mission of the type (nothing when none).
  void AddScore(int value, MissionType type);
  // The first tracked mission of the type, or null.
  Mission* GetMission(MissionType type);
  // True when every mission of LevelData::requestMissions has a tracked amount at least as large.
  bool IsWin();
};
