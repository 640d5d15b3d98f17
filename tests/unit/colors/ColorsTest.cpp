// The colours in play, the bag, the weights near the bottom of the board, the weighted draw, the
// first ball of a level and the recolouring of waiting launcher balls.
#include "BoardFixture.h"

namespace {
constexpr int kMetal = static_cast<int>(BallColor::metal);
constexpr int kRed = 3, kBlue = 1, kGreen = 2, kYellow = 5;
}  // namespace

using Colors = BoardFixture;

TEST_F(Colors, EmptyNeighbourCount) {
  struct Case {
    int row, col, expected;
  };
  // even rows touch columns c-1 and c above and below, odd rows c and c+1; rows 0..139, columns 0..10
  for (Case c : {Case{0, 5, 4}, Case{0, 0, 2}, Case{1, 4, 6}, Case{139, 3, 4}, Case{2, 10, 5}}) {
    engine::GameObject* o = put(c.row, c.col, kRed);
    EXPECT_EQ(m->EmptyPostionAroundBall(o), c.expected) << c.row << "," << c.col;
    BallCreator::_board[c.row][c.col] = nullptr;
  }
  put(5, 5, kRed);
  put(5, 4, kMetal);
  put(4, 5, kMetal);
  put(4, 4, kMetal);  // not a neighbour of an odd row's column 5
  EXPECT_EQ(m->EmptyPostionAroundBall(BallCreator::GetBallObject(5, 5)), 4);
}

TEST_F(Colors, WeightsOfTheLowestNineRows) {
  // Three red balls boxed in by metal, and one blue ball with two empty neighbours.
  for (int c = 0; c <= 10; ++c) put(10, c, kMetal);
  for (int c = 0; c <= 9; ++c) put(11, c, kMetal);
  for (int c = 0; c <= 10; ++c) put(12, c, c >= 3 && c <= 5 ? kRed : kMetal);
  for (int c = 0; c <= 9; ++c) put(13, c, kMetal);
  for (int c = 0; c <= 10; ++c)
    if (c != 8) put(14, c, kMetal);  // row 14, column 8 stays empty
  put(15, 9, kMetal);
  put(16, 9, kBlue);                  // neighbours (16,8), (16,10), (15,8), (15,9), (17,8), (17,9)
  put(16, 8, kMetal);
  put(16, 10, kMetal);
  put(15, 8, kMetal);
  // (17,8) and (17,9) empty: two empty neighbours
  // Listed in the order first met on the board (red was put first), not by colour code.
  EXPECT_EQ(m->FindEachColorBallCount(), (ColorWeights{{BallColor::red, 3}, {BallColor::blue, 3}}));
}

TEST_F(Colors, WeightsByKind) {
  struct Case {
    int kind;
    ColorWeights expected;  // a lone ball in the middle of row 20: 6 empty neighbours
  };
  const Case cases[] = {
      {kRed, {{BallColor::red, 7}}},
      {10, {{BallColor::red, 7}}},                          // baby animal in a red ball
      {30, {{BallColor::red, 7}}},                          // closed red ball
      {37, {{BallColor::green, 7}, {BallColor::red, 7}}},   // green-red two-colour ball
      {48 + 2, {}},                                         // chained red ball: skipped
      {kMetal, {}},
      {65, {}},                                             // an opened ball gives no colour
  };
  for (const Case& c : cases) {
    BallCreator::allBubbles.clear();
    for (auto& row : BallCreator::_board) row.fill(nullptr);
    put(20, 5, c.kind);
    EXPECT_EQ(m->FindEachColorBallCount(), c.expected) << "kind " << c.kind;
  }
}

TEST_F(Colors, RowsAboveTheLowestNineDoNotWeigh) {
  put(0, 5, kRed);
  put(9, 5, kBlue);
  EXPECT_EQ(m->FindEachColorBallCount(), (ColorWeights{{BallColor::blue, 7}}));
}

TEST(WeightedDraw, RangeExcludesTheTotal) {
  // blue 3 then red 3: a in 1..5, a = 1..3 blue, 4..5 red; a = 6 never comes
  const ColorWeights weights{{BallColor::blue, 3}, {BallColor::red, 3}};
  int blue = 0, red = 0;
  for (uint64_t seed = 1; seed <= 400; ++seed) {
    engine::Random r(seed), mirror(seed);
    int draws = 0;
    BallColor got = mainscript::DrawWeighted(weights, BallColor::none, r, draws);
    int a = mirror.range(1, 6);
    EXPECT_EQ(draws, 1);
    EXPECT_EQ(got, a <= 3 ? BallColor::blue : BallColor::red) << "seed " << seed;
    (got == BallColor::blue ? blue : red) += 1;
  }
  EXPECT_GT(blue, red);  // three chances in five
}

TEST(WeightedDraw, SmallTotals) {
  struct Case {
    ColorWeights weights;
    BallColor expected;
    int draws;
  };
  const Case cases[] = {
      {{{BallColor::red, 1}, {BallColor::blue, 1}}, BallColor::red, 1},  // total 2: a is always 1, the first listed
      {{{BallColor::red, 1}}, BallColor::none, 0},                          // total 1: the bag decides
      {{}, BallColor::none, 0},
  };
  for (const Case& c : cases)
    for (uint64_t seed = 1; seed <= 20; ++seed) {
      engine::Random r(seed);
      int draws = -1;
      EXPECT_EQ(mainscript::DrawWeighted(c.weights, BallColor::none, r, draws), c.expected);
      EXPECT_EQ(draws, c.draws);
    }
}

TEST(WeightedDraw, RepeatsOfTheLastColourAreDrawnAgainAtMostSixTimes) {
  const ColorWeights weights{{BallColor::blue, 50}, {BallColor::red, 2}};
  int redAfterBlue = 0, redAfterNone = 0;
  for (uint64_t seed = 1; seed <= 300; ++seed) {
    engine::Random r(seed), r2(seed);
    int draws = 0, draws2 = 0;
    BallColor got = mainscript::DrawWeighted(weights, BallColor::blue, r, draws);
    EXPECT_GE(draws, 1);
    EXPECT_LE(draws, 6);
    if (got == BallColor::red) {
      redAfterBlue += 1;
    }
    if (mainscript::DrawWeighted(weights, BallColor::none, r2, draws2) == BallColor::red) redAfterNone += 1;
    EXPECT_EQ(draws2, 1);
  }
  EXPECT_GT(redAfterBlue, redAfterNone);
}

TEST_F(Colors, CensusSkipsBallsOutOfPlayAndTrimsTheBag) {
  put(0, 0, kRed);
  put(0, 1, 41);  // red-yellow two-colour ball
  engine::GameObject* falling = put(0, 2, kGreen);
  falling->getComponent<ball>()->notconsider = true;
  put(0, 3, kBlue)->setTag("dead");
  put(0, 4, 60);  // red cloud ball, tagged "cloud" by the builder
  EXPECT_EQ(balls->find("ball_hd5")->tag(), "cloud");
  put(0, 5, kMetal);
  m->GetColorsInGame();
  std::map<int, BallColor> expected{{0, BallColor::red}, {1, BallColor::yellow}};
  EXPECT_EQ(mainscript::colorsDict, expected);
  EXPECT_EQ(mainscript::colorsMaybe, (std::vector<BallColor>{BallColor::red, BallColor::yellow}));

  // the last red ball leaves: the bag loses red and keeps the rest
  for (const auto& child : balls->children())
    if (child->compareTag("red") || child->compareTag("twoColor") || child->compareTag("cloud")) child->getComponent<ball>()->notconsider = true;
  engine::GameObject* yellow = put(1, 0, kYellow);
  m->GetColorsInGame();
  EXPECT_EQ(mainscript::colorsMaybe, (std::vector<BallColor>{BallColor::yellow}));

  // a counted ball retagged later is read by its new tag
  yellow->setTag("dead");
  m->GetColorsInGame();
  EXPECT_TRUE(mainscript::colorsDict.empty());
  yellow->setTag("green");
  m->GetColorsInGame();
  EXPECT_EQ(mainscript::colorsDict, (std::map<int, BallColor>{{0, BallColor::green}}));

  // Changes the board's list of balls does not show are counted too: a two-colour ball recoloured,
  // a counted ball leaving play, a bag emptied elsewhere.
  ball* pair = put(2, 0, 41)->getComponent<ball>();
  m->GetColorsInGame();
  pair->ball_color = static_cast<BallColor>(34);
  m->GetColorsInGame();
  auto [first, second] = mainscript::TwoColorsOf(34);  // neither green nor the colours of 41
  EXPECT_EQ(mainscript::colorsDict, (std::map<int, BallColor>{{0, BallColor::green}, {1, first}, {2, second}}));
  pair->notconsider = true;
  yellow->getComponent<ball>()->notconsider = true;
  m->GetColorsInGame();
  EXPECT_TRUE(mainscript::colorsDict.empty());
  yellow->getComponent<ball>()->notconsider = false;
  m->GetColorsInGame();
  mainscript::colorsMaybe.clear();
  m->GetColorsInGame();
  EXPECT_EQ(mainscript::colorsMaybe, (std::vector<BallColor>{BallColor::green}));
}

TEST_F(Colors, FirstBallOfListedLevelsHasItsFixedColour) {
  struct Case {
    int level;
    BallColor expected;
  };
  for (Case c : {Case{1, BallColor::blue}, Case{41, BallColor::blue}, Case{5, BallColor::yellow},
                 Case{221, BallColor::yellow}, Case{6, BallColor::red}, Case{261, BallColor::green},
                 Case{2, BallColor::none}, Case{7, BallColor::none}})
    EXPECT_EQ(mainscript::FixedFirstColor(c.level), c.expected) << c.level;

  // level 5 with only red on the board: yellow first, then red
  for (int col = 0; col < 6; ++col) put(0, col, kRed);
  m->currentLevel = 5;
  BallCreator::firstballflag = true;
  engine::GameObject* first = m->createFirstBall(catapult->position());
  EXPECT_EQ(first->getComponent<ball>()->ball_color, BallColor::yellow);
  EXPECT_FALSE(BallCreator::firstballflag);
  engine::GameObject* next = m->createFirstBall(second->position());
  EXPECT_EQ(next->getComponent<ball>()->ball_color, BallColor::red);
  EXPECT_EQ(m->lastBallColor, BallColor::red);
  EXPECT_EQ(first->layer(), 17);
  EXPECT_EQ(first->parent(), camera);
}

TEST_F(Colors, ChosenKindsOverrideTheDraw) {
  put(10, 0, kRed);  // deep enough that the launcher balls (row -1) do not weigh in
  mainscript::launcherColors = {kBlue, 21, kGreen};
  std::vector<int> got;
  for (int i = 0; i < 4; ++i) got.push_back(static_cast<int>(m->createFirstBall({0, 0, 0})->getComponent<ball>()->ball_color));
  EXPECT_EQ(got, (std::vector<int>{kBlue, 21, kGreen, kRed}));

  std::string error;
  EXPECT_TRUE(mainscript::ParseLauncherColors("3,1,21", error));
  EXPECT_EQ(mainscript::launcherColors, (std::vector<int>{3, 1, 21}));
  for (const char* bad : {"", "3,,1", "0", "74", "red", "3,1,"}) {
    EXPECT_FALSE(mainscript::ParseLauncherColors(bad, error)) << bad;
    EXPECT_NE(error.find("--launcher-colors"), std::string::npos);
  }
}

TEST_F(Colors, NoColourLeftFallsBackToTheLevelColours) {
  // empty board: no weights, no bag; the builder draws from the level's colours
  LevelData::colorsDict = {{0, BallColor::violet}};
  engine::GameObject* o = m->createFirstBall({0, 0, 0});
  EXPECT_EQ(o->getComponent<ball>()->ball_color, BallColor::violet);
}

TEST_F(Colors, WaitingBallWhoseColourLeftTheBoardIsRecolouredWithinAFrame) {
  engine::GameObject* lastRed = put(0, 0, kRed);
  put(0, 1, kBlue);
  put(0, 2, kGreen);
  engine::GameObject* red = wait(catapult, kRed);
  engine::GameObject* two = wait(second, 37);
  BallCreator::switch3 = true;
  engine::GameObject* bomb = wait(third, 21);
  e.runFrame();
  EXPECT_EQ(red->getComponent<ball>()->ball_color, BallColor::red);

  lastRed->getComponent<ball>()->notconsider = true;  // popping
  e.runFrame();
  e.runFrame();
  BallColor now = red->getComponent<ball>()->ball_color;
  EXPECT_TRUE(now == BallColor::blue || now == BallColor::green) << static_cast<int>(now);
  EXPECT_EQ(red->tag(), BallColorName(static_cast<int>(now)));
  EXPECT_EQ(two->getComponent<ball>()->ball_color, static_cast<BallColor>(37));
  EXPECT_EQ(bomb->getComponent<ball>()->ball_color, BallColor::bomb);
}

TEST_F(Colors, RecolouringNeedsColoursInPlay) {
  engine::GameObject* red = wait(catapult, kRed);
  mainscript::colorsDict.clear();
  m->SetColorsForNewBall();
  EXPECT_EQ(red->getComponent<ball>()->ball_color, BallColor::red);
}
