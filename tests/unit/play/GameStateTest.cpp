/*
 * Checks the rules GamePlay answers through static functions, so no engine, scene or component is
 * set up. A state change goes in as the current state, the requested state and whether the win has
 * started; out come the state to store and the action to run. The other tests fix the state names,
 * the minimum reward and the preference keys.
 */
#include <gtest/gtest.h>

#include "play/GamePlay.h"

using S = GameState;
using A = StateAction;

// The stored state can differ from the requested one: Tutorial asked for from BlockedGame or
// PreTutorial is kept as Playing. A repeated WaitAfterClose starts its wait again, while the other
// repeated states here give None.
TEST(GameStateRules, Transitions) {
  struct Case {
    S from, to;
    bool winStarted;
    S stored;
    A action;
  };
  const Case cases[] = {
      {S::Playing, S::Playing, false, S::Playing, A::None},
      {S::Pause, S::Pause, false, S::Pause, A::None},
      {S::WaitAfterClose, S::WaitAfterClose, false, S::WaitAfterClose, A::StartWaitAfterClose},
      {S::Pause, S::WaitAfterClose, false, S::WaitAfterClose, A::StartWaitAfterClose},
      {S::Playing, S::GameOver, false, S::GameOver, A::StartLose},
      {S::Playing, S::Win, false, S::Win, A::StartWin},
      {S::WaitForTarget2, S::Win, false, S::Win, A::StartWin},
      {S::Playing, S::Win, true, S::Win, A::Store},
      {S::Win, S::Win, true, S::Win, A::None},
      {S::Playing, S::Tutorial, false, S::Tutorial, A::Store},
      {S::BlockedGame, S::Tutorial, false, S::Playing, A::Store},
      {S::PreTutorial, S::Tutorial, false, S::Playing, A::Store},
      {S::BlockedGame, S::PreTutorial, false, S::PreTutorial, A::ShowPreTutorial},
      {S::Playing, S::PreTutorial, false, S::PreTutorial, A::Store},
      {S::PreTutorial, S::Playing, false, S::Playing, A::Store},
      {S::Playing, S::BlockedGame, false, S::BlockedGame, A::Store},
      {S::Playing, S::Pause, false, S::Pause, A::Store},
      {S::Playing, S::WaitForTarget2, false, S::WaitForTarget2, A::Store},
  };
  for (const Case& c : cases) {
    StateTransition t = GamePlay::Transition(c.from, c.to, c.winStarted);
    EXPECT_EQ(t.stored, c.stored) << GameStateName(c.from) << " -> " << GameStateName(c.to);
    EXPECT_EQ(t.action, c.action) << GameStateName(c.from) << " -> " << GameStateName(c.to);
  }
}

TEST(GameStateRules, NamesRoundTrip) {
  for (int i = 0; i <= 10; ++i) {
    auto s = static_cast<GameState>(i);
    EXPECT_EQ(GameStateFromName(GameStateName(s)), s);
  }
  EXPECT_EQ(GameStateName(GameState::WaitForTarget2), "WaitForTarget2");
}

// The counts fit one choice per full 30 points between the stars, and at least one: 1500 / 30
// gives 50, 59 / 30 gives 1, a gap of -100 still gives 1. Choices lie ten points apart, so index
// 49 scores 1000 + 490 = 1490.
TEST(WinReward, MinimumRewardRange) {
  struct Case {
    int star1, star2, choices, lowest, highest;
  };
  for (Case c : {Case{1000, 2500, 50, 1000, 1490}, Case{1000, 1030, 1, 1000, 1000}, Case{1000, 1059, 1, 1000, 1000},
                 Case{1000, 1060, 2, 1000, 1010}, Case{1000, 1000, 1, 1000, 1000}, Case{1000, 900, 1, 1000, 1000}}) {
    int n = GamePlay::MinimumRewardChoices(c.star1, c.star2);
    EXPECT_EQ(n, c.choices) << c.star2;
    EXPECT_EQ(GamePlay::MinimumRewardScore(c.star1, 0), c.lowest);
    EXPECT_EQ(GamePlay::MinimumRewardScore(c.star1, n - 1), c.highest);
  }
}

TEST(WinReward, PreferenceKeys) {
  EXPECT_EQ(GamePlay::StarsKey(7), "Level.007.StarsCount");
  EXPECT_EQ(GamePlay::StarsKey(123), "Level.123.StarsCount");
  EXPECT_EQ(GamePlay::StarsKey(1234), "Level.1234.StarsCount");
  EXPECT_EQ(GamePlay::ScoreKey(7), "Score7");
}
