// The developers' test panel: its level jump and its input.
#include <gtest/gtest.h>

#include "engine/prefs/Prefs.h"
#include "fx/TestFunc.h"
#include "play/GamePlay.h"

// The result stays within 0 to 320. A leading space is skipped, reading stops at the first
// character that is not a digit ("15x" gives 15), text without a number gives 0, and a number too
// large for an int ends at 320 instead of wrapping.
TEST(TestFunc, ReadsTheLevelClampedToTheMapsRange) {
  const std::pair<const char*, int> cases[] = {{"12", 12}, {" 7", 7}, {"320", 320}, {"321", 320}, {"99999999999", 320},
                                               {"-4", 0},  {"", 0},   {"abc", 0},   {"15x", 15}};
  for (auto [text, want] : cases) EXPECT_EQ(TestFunc::ReadLevel(text), want) << '"' << text << '"';
}

TEST(TestFunc, JumpGivesThePassedLevelsThreeStarsAndOnlyMovesForward) {
  // These prefs are global to the process, so they are emptied before the test and again at its
  // end to keep values from leaking into other tests.
  engine::Prefs& prefs = engine::Prefs::global();
  prefs.deleteAll();
  prefs.setInt("PlayedLvl", 3);
  prefs.setInt(GamePlay::StarsKey(2), 1);
  ASSERT_TRUE(TestFunc::JumpTo(6));
  EXPECT_EQ(prefs.getInt("PlayedLvl"), 6);
  for (int level : {3, 4, 5}) {
    EXPECT_EQ(prefs.getInt(GamePlay::StarsKey(level)), 3) << level;
    EXPECT_EQ(prefs.getInt(GamePlay::ScoreKey(level)), 12000) << level;
  }
  EXPECT_EQ(prefs.getInt(GamePlay::StarsKey(2)), 1) << "levels below the played one keep their stars";
  EXPECT_EQ(prefs.getInt(GamePlay::StarsKey(6)), 0) << "the level jumped to is still to play";

  // A jump to the played level or below it returns false and leaves PlayedLvl as it was.
  EXPECT_FALSE(TestFunc::JumpTo(6));
  EXPECT_FALSE(TestFunc::JumpTo(2));
  EXPECT_EQ(prefs.getInt("PlayedLvl"), 6);

  prefs.deleteAll();
  ASSERT_TRUE(TestFunc::JumpTo(2));
  EXPECT_EQ(prefs.getInt(GamePlay::StarsKey(1)), 3) << "from nothing played, level 1 on";
  EXPECT_FALSE(prefs.hasKey(GamePlay::StarsKey(0)));
  prefs.deleteAll();
}
