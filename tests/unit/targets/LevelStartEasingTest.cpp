#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "level/LevelData.h"
#include "play/targets/LevelStartEasing.h"

TEST(LevelStartEasing, Table) {
  struct Case {
    float limit;
    int failures, level;
    int star1, star2, star3;
    float moves;
    int newStar2, newStar3;
  };
  const Case cases[] = {
      // below 30 moves: 5 fewer; the lowering is raised to 2000 above the star below
      {25, 0, 5, 1000, 2500, 4000, 20, 3000, 5000},
      // failures give back two moves each on the first 80 levels; not fewer than the file: no lowering
      {25, 3, 50, 1000, 2500, 4000, 26, 2500, 4000},
      // 30 moves and more: 10 fewer; star2 -200 and star3 -375 per move taken
      {40, 0, 10, 1000, 5000, 9000, 30, 3000, 5250},
      {40, 0, 10, 1000, 2500, 4000, 30, 3000, 5000},
      {30, 0, 10, 2000, 9000, 20000, 20, 7000, 16250},
      {29, 0, 10, 2000, 9000, 20000, 24, 8000, 18125},
      // at most five failures count; one move each from level 81
      {40, 7, 80, 1000, 9000, 20000, 40, 9000, 20000},
      {40, 7, 81, 1000, 9000, 20000, 35, 8000, 18125},
      {40, 2, 81, 1000, 9000, 20000, 32, 7400, 17000},
      // a limit that would go negative is stored as 0; the lowering counts the full drop
      {3, 0, 1, 1000, 9000, 20000, 0, 8000, 18125},
      // star1 never changes, even above the others
      {20, 0, 1, 9000, 3000, 4000, 15, 11000, 13000},
  };
  for (const Case& c : cases) {
    LevelStartValues v = EaseLevelStart({c.limit, c.star1, c.star2, c.star3}, c.failures, c.level);
    SCOPED_TRACE(testing::Message() << "limit " << c.limit << ", failures " << c.failures << ", level " << c.level);
    EXPECT_FLOAT_EQ(v.limit, c.moves);
    EXPECT_EQ(v.star1, c.star1);
    EXPECT_EQ(v.star2, c.newStar2);
    EXPECT_EQ(v.star3, c.newStar3);
  }
}

TEST(LevelStartEasing, AppliesToTheLoadedLevelWithItsStoredFailures) {
  engine::Prefs::global().deleteAll();
  engine::Prefs::global().setInt("LevelFail12", 4);
  engine::Prefs::global().setInt("LevelFail13", 1);  // another level's failures do not count
  LevelData::SetLimitAmount(40);
  LevelData::star1 = 1000;
  LevelData::star2 = 6000;
  LevelData::star3 = 12000;
  engine::LogCapture log;
  ApplyLevelStartEasing(12);
  EXPECT_FLOAT_EQ(LevelData::LimitAmount(), 38);
  EXPECT_EQ(LevelData::star1, 1000);
  EXPECT_EQ(LevelData::star2, 5600);
  EXPECT_EQ(LevelData::star3, 11250);
  EXPECT_TRUE(log.contains("[OldStar]1000,6000,12000"));
  EXPECT_TRUE(log.contains("[NewStar]1000,5600,11250"));
  EXPECT_EQ(LevelFailKey(7), "LevelFail7");
  engine::Prefs::global().deleteAll();
}

TEST(LevelStartEasing, FileValuesForAFirstTryEaseBackToWhatWasAskedFor) {
  struct Case {
    float limit;
    int s1, s2, s3;
  };
  const Case cases[] = {{25, 10000, 15000, 19000}, {30, 13700, 18800, 20800}, {40, 5000, 6000, 7000},
                        {12, 1000, 2500, 4000}, {3, 100, 5000, 9000}};
  for (const Case& c : cases) {
    LevelStartValues file = FileValuesForFirstTry({c.limit, c.s1, c.s2, c.s3});
    LevelStartValues played = EaseLevelStart(file, 0, 7);
    int want2 = std::max(c.s2, c.s1 + 2000), want3 = std::max(c.s3, want2 + 2000);
    EXPECT_EQ(played.star1, c.s1) << c.limit;
    EXPECT_EQ(played.star2, want2) << c.limit;
    EXPECT_EQ(played.star3, want3) << c.limit;
  }
}
