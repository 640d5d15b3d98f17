/*
 * Feeds scores to a MissionManager and checks when the requests count as reached. InitScore starts
 * a tracked score for each requested mission, AddScore raises the one of matching type, and IsWin
 * compares them with the static LevelData::requestMissions, which must therefore stay in place
 * after InitScore.
 */
#include <gtest/gtest.h>

#include "LevelTestSupport.h"
#include "level/LevelData.h"
#include "level/MissionManager.h"

namespace {

TEST(MissionManager, TracksRequestedMissionsUntilEachIsReached) {
  ResetLevelModel();
  LevelData::requestMissions = {Mission(3, MissionType::CircleEntity), Mission(2, MissionType::Entity)};
  MissionManager manager;
  EXPECT_EQ(MissionManager::Instance, &manager);
  manager.InitScore(LevelData::requestMissions);
  ASSERT_EQ(manager.missionScores.size(), 2u);
  EXPECT_EQ(manager.missionScores[0].amount, 0);
  EXPECT_FALSE(manager.IsWin());

  manager.AddScore(3, MissionType::CircleEntity);
  manager.AddScore(5, MissionType::Stars);  // not tracked: no effect
  EXPECT_FALSE(manager.GetMission(MissionType::Stars));
  // One of two requests is complete, which is not yet a win.
  EXPECT_FALSE(manager.IsWin());
  manager.AddScore(1, MissionType::Entity);
  manager.AddScore(1, MissionType::Entity);
  // Scores add up: 1 + 1 meets the requested 2.
  EXPECT_EQ(manager.GetMission(MissionType::Entity)->amount, 2);
  EXPECT_TRUE(manager.IsWin());

  // A request with no tracked mission of its type is not reached.
  LevelData::requestMissions.emplace_back(1, MissionType::Stars);
  EXPECT_FALSE(manager.IsWin());
}

TEST(MissionManager, InstanceIsClearedWhenTheManagerGoes) {
  { MissionManager m; }
  // A pointer left set would refer to the destroyed manager.
  EXPECT_EQ(MissionManager::Instance, nullptr);
}

}  // namespace
