// The launcher slots: the first fill, the advance after a shot, refills after moves were granted,
// the third slot, and the swap with its lock.
#include "../colors/BoardFixture.h"

namespace {
// Which of the three slots hold a ball, in the order launcher, second, third. The defaulted
// equality lets a single EXPECT_EQ compare all of them.
struct Filled {
  bool launcher, second, third;
  bool operator==(const Filled&) const = default;
};
// Lets a failed comparison print the slots as digits, for example [110] for a filled launcher and
// second slot with an empty third. It sits in the namespace of Filled so that the test library
// finds it by argument lookup.
std::ostream& operator<<(std::ostream& os, const Filled& f) {
  return os << "[" << f.launcher << f.second << f.third << "]";
}
}  // namespace

class Launcher : public BoardFixture {
 protected:
  void SetUp() override {
    BoardFixture::SetUp();
    // 1 + c % 3 runs 1, 2, 3, 1 and so on, ending with 2 at column 10, so each of the three kinds
    // is on the board several times and kinds 4 and 5 are not.
    for (int c = 0; c < 11; ++c) put(0, c, 1 + c % 3);  // blue, green and red in play
  }
  Filled filled() const { return {hasBall(catapult), hasBall(second), hasBall(third)}; }
  // Dereferences the ball in the slot, so call it only for a slot known to be filled.
  bool newBallFlag(engine::GameObject* s) const { return ballIn(s)->getComponent<ball>()->newBall; }
  // Compares x and y only. Depth is dropped because a ball may rest at another z than its slot.
  static bool near(engine::Vec3 a, engine::Vec3 b) { return engine::Vec3::distance({a.x, a.y, 0}, {b.x, b.y, 0}) < 1e-3f; }
};

// The first fill depends on the moves left: one move fills nothing, two fill the launcher and the
// second slot, and three or more also fill the third, provided switch3 is on.
TEST_F(Launcher, FirstFillByMovesLeft) {
  struct Case {
    bool switch3;
    float moves;
    Filled expected;
  };
  const Case cases[] = {
      {false, 10, {true, true, false}}, {true, 10, {true, true, true}}, {true, 3, {true, true, true}},
      {true, 2, {true, true, false}},   {false, 2, {true, true, false}}, {true, 1, {false, false, false}},
      {false, 1, {false, false, false}},
  };
  for (const Case& c : cases) {
    // Empties the slots left filled by the previous case, which would otherwise count as results
    // of this one.
    for (auto* s : {catapult, second, third}) s->getComponent<Grid>()->setBusy(nullptr);
    BallCreator::switch3 = c.switch3;
    LevelData::SetLimitAmount(c.moves);
    m->prepareNextBubbles(true);
    // The changing lock is taken inside the call and is released by the next frame, since a first
    // fill has no long travel to wait for.
    EXPECT_TRUE(BallCreator::changing);
    EXPECT_EQ(filled(), c.expected) << "switch3 " << c.switch3 << ", moves " << c.moves;
    e.runFrame();
    EXPECT_FALSE(BallCreator::changing);
    // With one move left the launcher is empty and there is no ball whose flag could be read.
    if (c.expected.launcher) {
      EXPECT_TRUE(newBallFlag(catapult));
      EXPECT_FALSE(newBallFlag(second));
    }
  }
}

// Plays a whole turn: balls wait in the slots, ShootOne empties the launcher, and
// prepareNextBubbles moves the others up. The pointers are kept so that the test can tell a ball
// that moved up from a newly made one.
TEST_F(Launcher, AdvanceAfterAShot) {
  struct Case {
    bool switch3;
    bool thirdWaiting;
    float moves;  // left after the shot
    Filled expected;
  };
  const Case cases[] = {
      {false, false, 5, {true, true, false}},
      {false, false, 1, {true, false, false}},   // one move left: nothing behind the launcher
      {true, true, 3, {true, true, true}},
      {true, true, 2, {true, true, false}},      // two left: second and third advance, no new third
      {true, false, 5, {true, false, false}},    // third slot open but empty: only the advance
  };
  for (const Case& c : cases) {
    for (auto* s : {catapult, second, third}) s->getComponent<Grid>()->setBusy(nullptr);
    BallCreator::switch3 = c.switch3;
    LevelData::SetLimitAmount(10);
    engine::GameObject* shot = wait(catapult, 1);
    engine::GameObject* next = wait(second, 2);
    engine::GameObject* after = c.thirdWaiting ? wait(third, 3) : nullptr;
    // The balls are placed while ten moves are left. Only then is the limit set to the number the
    // case describes, which is what the refill has to go by.
    LevelData::SetLimitAmount(c.moves);
    m->ShootOne();
    EXPECT_FALSE(shot->getComponent<ball>()->newBall);
    EXPECT_FALSE(hasBall(catapult));

    // Slot ownership changes at once while the ball itself still travels. That is why the slot is
    // checked right after the call and the position only after 45 frames.
    m->prepareNextBubbles(true);
    EXPECT_EQ(ballIn(catapult), next);
    EXPECT_TRUE(newBallFlag(catapult));
    e.runFrames(5);
    EXPECT_TRUE(BallCreator::changing) << "held while the balls move";
    e.runFrames(40);
    EXPECT_FALSE(BallCreator::changing);
    EXPECT_EQ(filled(), c.expected) << "switch3 " << c.switch3 << ", moves " << c.moves;
    EXPECT_TRUE(near(next->position(), catapult->position()));
    // The former third ball now waits in the second slot, without the newBall flag that belongs to
    // the ball in the launcher.
    if (after) {
      EXPECT_EQ(ballIn(second), after);
      EXPECT_TRUE(near(after->position(), second->position()));
      EXPECT_FALSE(after->getComponent<ball>()->newBall);
    }
    // The shot ball is no longer in any slot, so clearing the slots for the next case would not
    // reach it.
    e.destroy(shot);
  }
}

// The moves left cap how many balls are added, not how many slots end up filled: ten moves fill
// all three, two fill two, one fills one. Unlike the first fill, a single move is enough to load
// the launcher.
TEST_F(Launcher, MovesGrantedFillTheEmptySlots) {
  struct Case {
    bool launcherWaiting;
    float moves;
    Filled expected;
  };
  BallCreator::switch3 = true;
  const Case cases[] = {
      {false, 10, {true, true, true}},
      {false, 2, {true, true, false}},
      {false, 1, {true, false, false}},
      {true, 1, {true, true, false}},  // one empty slot filled, the launcher keeps its ball
  };
  for (const Case& c : cases) {
    for (auto* s : {catapult, second, third}) s->getComponent<Grid>()->setBusy(nullptr);
    engine::GameObject* kept = c.launcherWaiting ? wait(catapult, 5) : nullptr;
    LevelData::SetLimitAmount(c.moves);
    m->handleAddNewBalls(true);
    EXPECT_EQ(filled(), c.expected) << "moves " << c.moves;
    EXPECT_TRUE(BallCreator::changing);
    e.runFrames(20);
    EXPECT_FALSE(BallCreator::changing);
    if (kept) EXPECT_EQ(ballIn(catapult), kept);
    EXPECT_TRUE(newBallFlag(catapult));
  }
}

// The cover goes away in both cases, but a ball appears only with three moves. The cover is
// switched on again before each call so that its removal can be seen.
TEST_F(Launcher, ThirdSlotOpensWithMoreThanTwoMovesLeft) {
  for (auto [moves, expectBall] : {std::pair{2.0f, false}, std::pair{3.0f, true}}) {
    third->getComponent<Grid>()->setBusy(nullptr);
    cover->setActive(true);
    LevelData::SetLimitAmount(moves);
    m->EnableThirdBall();
    EXPECT_EQ(hasBall(third), expectBall) << moves;
    EXPECT_FALSE(cover->activeSelf());
  }
  // The last case left a ball in the third slot. Opening the slot again must keep that ball and
  // not replace it.
  engine::GameObject* waiting = ballIn(third);
  m->EnableThirdBall();
  EXPECT_EQ(ballIn(third), waiting);
}

// Either flag alone blocks the swap. The 30 frames are longer than a real swap needs, so a delayed
// one would show too. A refused request must leave changing as it found it, neither taking the
// lock nor releasing it.
TEST_F(Launcher, SwapRefusedWhileBusy) {
  struct Case {
    bool changing, checking;
  };
  for (Case c : {Case{true, false}, Case{false, true}, Case{true, true}}) {
    for (auto* s : {catapult, second, third}) s->getComponent<Grid>()->setBusy(nullptr);
    engine::GameObject* a = wait(catapult, 1);
    engine::GameObject* b = wait(second, 2);
    BallCreator::changing = c.changing;
    BallCreator::checking = c.checking;
    m->SwitchBalls(true);
    e.runFrames(30);
    EXPECT_EQ(ballIn(catapult), a);
    EXPECT_EQ(ballIn(second), b);
    EXPECT_EQ(BallCreator::changing, c.changing);
  }
}

TEST_F(Launcher, SwapExchangesTwoBalls) {
  engine::GameObject* a = wait(catapult, 1);
  engine::GameObject* b = wait(second, 2);
  m->SwitchBalls(true);
  EXPECT_TRUE(BallCreator::changing);
  m->SwitchBalls(true);  // a second request while the first moves is ignored
  // The slots are exchanged inside the first call. Had the second call been accepted, it would
  // have exchanged them back.
  EXPECT_EQ(ballIn(catapult), b);
  EXPECT_EQ(ballIn(second), a);
  e.runFrames(10);
  EXPECT_FALSE(near(b->position(), catapult->position())) << "travels, does not jump";
  e.runFrames(15);
  EXPECT_FALSE(BallCreator::changing);
  EXPECT_TRUE(near(b->position(), catapult->position()));
  EXPECT_TRUE(near(a->position(), second->position()));
  EXPECT_TRUE(b->getComponent<ball>()->newBall);
  EXPECT_FALSE(a->getComponent<ball>()->newBall);
  EXPECT_NEAR(b->localScale().x, a->localScale().x, 1e-5f) << "the arrival pulse is over";
}

// With three balls each moves one slot forward and the launcher's ball goes to the back, so kinds
// 1, 2, 3 become 2, 3, 1.
TEST_F(Launcher, SwapRotatesThreeBalls) {
  BallCreator::switch3 = true;
  engine::GameObject* a = wait(catapult, 1);
  engine::GameObject* b = wait(second, 2);
  engine::GameObject* c = wait(third, 3);
  m->SwitchBalls(true);
  e.runFrames(25);
  EXPECT_EQ(ballIn(catapult), b);
  EXPECT_EQ(ballIn(second), c);
  EXPECT_EQ(ballIn(third), a);
  EXPECT_TRUE(near(a->position(), third->position()));
  EXPECT_TRUE(b->getComponent<ball>()->newBall);
  EXPECT_FALSE(a->getComponent<ball>()->newBall);
  EXPECT_EQ(m->LauncherKinds(), (std::vector<int>{2, 3, 1}));
}

// A lone ball has no partner, yet the request still takes the lock. It has to be released within
// two frames, or no later swap would be accepted. Empty slots read as kind 0.
TEST_F(Launcher, SwapWithOneBallMovesNothing) {
  engine::GameObject* a = wait(catapult, 1);
  m->SwitchBalls(true);
  EXPECT_TRUE(BallCreator::changing);
  e.runFrame();
  e.runFrame();
  EXPECT_FALSE(BallCreator::changing);
  EXPECT_EQ(ballIn(catapult), a);
  EXPECT_EQ(m->LauncherKinds(), (std::vector<int>{1, 0, 0}));
}

// The launcher gets kind 4 while the board holds only kinds 1 to 3. The test asks only that the
// colour is no longer violet and leaves open which one replaces it.
TEST_F(Launcher, NextShotClearsTheFlightAndRecolours) {
  engine::GameObject* a = wait(catapult, 4);  // violet: not on the board
  m->newBall = a;
  m->GetColorsInGame();
  m->forNextShoot();
  EXPECT_EQ(m->newBall.get(), nullptr);
  EXPECT_NE(a->getComponent<ball>()->ball_color, BallColor::violet);
}
