/*
 * Checks how a player's coins, lives, boosts, leaving time and levels are set up, repaired, spent
 * and stored. SetUp wipes the preferences and sets a virtual calendar before it adds InitScript,
 * because that component fills its values as soon as it is added. Much of the state is static or
 * in the global preferences, so tests compare both places.
 */
#include <gtest/gtest.h>

#include "economy/GameDataManager.h"
#include "economy/InitScript.h"
#include "engine/core/Engine.h"
#include "engine/prefs/Prefs.h"

namespace {

class Profile : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Prefs::global().deleteAll();
    engine_.calendar().setVirtual(engine::CalendarClock::kDefaultVirtualStart);
    object_ = engine_.createObject("Profile");
    profile_ = object_->addComponent<InitScript>();
  }
  engine::Engine engine_;
  engine::GameObject* object_ = nullptr;
  InitScript* profile_ = nullptr;
};

TEST_F(Profile, NewInstallStartsWithCoinsFullLivesAndSoundOn) {
  engine::Prefs& p = engine::Prefs::global();
  EXPECT_TRUE(InitScript::FirstTime);
  EXPECT_EQ(InitScript::Gems, 25);
  EXPECT_EQ(InitScript::Lifes, 8);
  EXPECT_EQ(InitScript::CapOfLife, 8);
  // The default of -1 tells a missing key from a stored 0 or 1.
  for (const char* key : {"Music", "Sound", "Lauched"}) EXPECT_EQ(p.getInt(key, -1), 1) << key;
  EXPECT_EQ(p.getInt("Gems", -1), 25);
  EXPECT_EQ(p.getInt("Lifes", -1), 8);
  EXPECT_EQ(profile_->AimLineBoost + profile_->SwitchBallsBoost + profile_->UpBallBoost, 0);
}

TEST_F(Profile, StoredValuesAreReadBackAndRepaired) {
  engine::Prefs& p = engine::Prefs::global();
  p.setFloat("RestLifeTimer", 9000);
  p.setInt("Gems", 40);
  p.setInt("Lifes", 11);
  p.setInt("BombBallBoost", -3);
  p.setInt("AimBoost", 2);
  // The preferences were changed after the component had read them, so both loads are needed to
  // bring the new values in.
  InitScript::LoadProfile();
  profile_->ReloadBoosts();
  // 9000 is above the limit and is cut to 7200.
  EXPECT_EQ(InitScript::RestLifeTimer, 7200);
  EXPECT_EQ(InitScript::Gems, 40);
  EXPECT_EQ(profile_->BombBallBoost, 0);
  EXPECT_EQ(p.getInt("BombBallBoost", -1), 0);
  EXPECT_EQ(profile_->AimLineBoost, 2);
  EXPECT_EQ(profile_->GetLife(), 8);  // above the cap: cut and stored
  EXPECT_EQ(p.getInt("Lifes"), 8);
}

TEST_F(Profile, SpendingNeverGoesBelowZero) {
  EXPECT_FALSE(profile_->SpendGems(26));
  // A negative price is refused too; subtracting it would add coins.
  EXPECT_FALSE(profile_->SpendGems(-5));
  EXPECT_EQ(InitScript::Gems, 25);
  EXPECT_TRUE(profile_->SpendGems(25));
  EXPECT_EQ(engine::Prefs::global().getInt("Gems"), 0);
  EXPECT_TRUE(profile_->SpendLife(8));
  EXPECT_FALSE(profile_->SpendLife(1));
  EXPECT_EQ(InitScript::Lifes, 0);
  // From 0, two gifts of 5 would make 10; the cap holds them at 8.
  profile_->AddLife(5);
  profile_->AddLife(5);
  EXPECT_EQ(InitScript::Lifes, 8);
}

TEST_F(Profile, LeavingTimeIsStoredAsUtcAndAnUnreadableOneCountsAsNow) {
  InitScript::StoreExitNow();
  EXPECT_EQ(engine::Prefs::global().getString("DateOfExit"), "1798804800");
  engine_.calendar().advance(600);
  EXPECT_EQ(InitScript::SecondsSinceExit(), 600);
  // After 600 forward and 7200 back, the clock stands 6600 s before the stored exit, which is
  // reported as 0.
  engine_.calendar().advance(-7200);  // the clock was set back: nothing counts, nothing grows
  EXPECT_EQ(InitScript::SecondsSinceExit(), 0);
  InitScript::DateOfExit = "not a time";
  EXPECT_EQ(InitScript::SecondsSinceExit(), 0);
}

TEST_F(Profile, SelectingALevelRecordsItAsOpenAndPlayed) {
  profile_->PopupLevelPlayDialog(4);
  // Choosing a lower level afterwards moves the open level to 2 but leaves the played level at 4.
  profile_->PopupLevelPlayDialog(2);
  EXPECT_EQ(GameDataManager::getInstance()->GetOpenLevel(), 2);
  EXPECT_EQ(GameDataManager::getInstance()->GetPlayedLevel(), 4);
  // The level number is padded to three digits in this key, but not in the score key.
  EXPECT_EQ(GameDataManager::GetLevelKey(7), "Level.007.StarsCount");
  EXPECT_EQ(GameDataManager::getScoreKey(12), "Score12");
}

}  // namespace
