// The combo meter's payout by level band and its fill steps.
#include <gtest/gtest.h>

#include "level/BallColor.h"
#include "play/boosts/BoostProgress.h"

// Draws sit on both sides of the band limits. Up to level 60 the split is at 0.5; from 61 it is at
// 0.4 and 0.8; from 91 line joins at 0.875.
TEST(BoostReward, KindByLevelBandAndDraw) {
  struct Case {
    int level;
    float r;
    BallColor want;
  };
  const Case cases[] = {
      {16, 0.0f, BallColor::up},     {16, 0.49f, BallColor::up},     {60, 0.5f, BallColor::color},
      {60, 0.99f, BallColor::color}, {61, 0.39f, BallColor::up},     {61, 0.4f, BallColor::color},
      {90, 0.79f, BallColor::color}, {90, 0.8f, BallColor::bomb},    {91, 0.374f, BallColor::up},
      {91, 0.375f, BallColor::color}, {200, 0.625f, BallColor::bomb}, {200, 0.874f, BallColor::bomb},
      {200, 0.875f, BallColor::line}, {200, 0.999f, BallColor::line},
  };
  for (const Case& c : cases) EXPECT_EQ(BoostProgress::RewardKind(c.level, c.r), c.want) << c.level << " " << c.r;
}

// The fill is not proportional: 2 of 5 still shows nothing, and reaching the payout gives 0.6, not
// 1.
TEST(BoostReward, FillStepsTowardsThePayout) {
  EXPECT_EQ(BoostProgress::FillOf(2, 5), 0.0f);
  EXPECT_EQ(BoostProgress::FillOf(3, 5), 0.2f);
  EXPECT_EQ(BoostProgress::FillOf(4, 5), 0.38f);
  EXPECT_EQ(BoostProgress::FillOf(5, 5), 0.6f);
}
