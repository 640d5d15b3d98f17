/*
 * Checks the decisions behind power balls without building a board. FireRuleFor turns a ball's
 * kind, the cause of its firing and the shot's kind into a mark and a delay, and
 * ChainReactionOrder picks which matched balls fire next. The last tests fix the ball made by a
 * boost and the moves won or lost by marks.
 */
#include <gtest/gtest.h>

#include "ball/power/FiringRules.h"
#include "board/BallCreator.h"

using BC = BallColor;

// The delay applies when the shot is itself a line, bomb or up ball and the firing ball was
// touched or caught; the shot's own blast, or one set off by a red or colour ball, starts at once.
// Of these cases, a touched line alone leaves shouldDestory unset.
TEST(FireRule, ByKindAndCause) {
  struct Case {
    BC kind;
    FireCause cause;
    BC shot;
    bool shouldDestory;
    float delay;
  };
  BallCreator::daojudiejiadelaytime = 0.25f;  // a visible value, so the cases tell the delays apart
  const Case cases[] = {
      {BC::line, FireCause::Shot, BC::line, true, 0},
      {BC::bomb, FireCause::Shot, BC::bomb, true, 0},
      {BC::up, FireCause::Shot, BC::up, true, 0},
      {BC::line, FireCause::Touched, BC::red, false, 0},  // a touched line only cracks glass
      {BC::bomb, FireCause::Touched, BC::red, true, 0},
      {BC::up, FireCause::Touched, BC::color, true, 0},
      {BC::line, FireCause::Touched, BC::bomb, false, 0.25f},
      {BC::bomb, FireCause::Touched, BC::up, true, 0.25f},
      {BC::line, FireCause::Caught, BC::bomb, true, 0.25f},
      {BC::up, FireCause::Caught, BC::line, true, 0.25f},
  };
  for (const Case& c : cases) {
    FireRule r = FireRuleFor(c.kind, c.cause, c.shot);
    EXPECT_EQ(r.setsShouldDestory, c.shouldDestory) << static_cast<int>(c.kind) << " " << static_cast<int>(c.cause);
    EXPECT_FLOAT_EQ(r.effectDelay, c.delay) << static_cast<int>(c.kind) << " " << static_cast<int>(c.cause);
  }
  // The delay is static and would otherwise stay at 0.25 for later tests in the same program.
  BallCreator::daojudiejiadelaytime = 0;
}

TEST(ChainReaction, OneLevelInLineBombUpOrderSkippingShotAndTouched) {
  const std::vector<ChainCandidate> match = {
      {1, BC::bomb, false, true},   // the shot
      {2, BC::line, true, false},   // touched by the shot: it fired already
      {3, BC::up, false, false},
      {4, BC::line, false, false},
      {5, BC::bomb, false, false},
      {6, BC::red, false, false},
      {7, BC::line, false, false},
  };
  EXPECT_EQ(ChainReactionOrder(BC::bomb, match), (std::vector<int>{4, 7, 5, 3}));
  EXPECT_EQ(ChainReactionOrder(BC::line, match), (std::vector<int>{4, 7, 5, 3}));
}

TEST(ChainReaction, OnlyPowerShotsSetItOff) {
  const std::vector<ChainCandidate> match = {{1, BC::red, false, true}, {2, BC::bomb, false, false}};
  for (BC shot : {BC::red, BC::color, BC::kill, BC::animalred})
    EXPECT_TRUE(ChainReactionOrder(shot, match).empty()) << static_cast<int>(shot);
  EXPECT_EQ(ChainReactionOrder(BC::up, match), std::vector<int>{2});
}

TEST(Boosts, PowerBallKinds) {
  EXPECT_EQ(BoostBallKind(0), BC::none);  // aim
  EXPECT_EQ(BoostBallKind(1), BC::none);  // third slot
  EXPECT_EQ(BoostBallKind(2), BC::color);
  EXPECT_EQ(BoostBallKind(3), BC::bomb);
  EXPECT_EQ(BoostBallKind(4), BC::line);
  EXPECT_EQ(BoostBallKind(5), BC::up);
  EXPECT_EQ(BoostBallKind(7), BC::none);
}

// The first count is of marks that cost moves, the second of marks that add them: 3 and 1 give -6
// + 2 = -4.
TEST(MoveChange, TwoMovesPerMark) {
  EXPECT_EQ(MoveChangeFor(3, 1), -4);
  EXPECT_EQ(MoveChangeFor(0, 2), 4);
  EXPECT_EQ(MoveChangeFor(1, 1), 0);
  EXPECT_EQ(MoveChangeFor(0, 0), 0);
}
