/*
 * Checks the board's rules as tables of inputs and expected results: which cells touch a cell,
 * which colours match, how a two-colour ball splits and what bonus a pop earns. The tests call
 * free functions and share no state, so they can run in any order. A failing row prints its own
 * inputs in the table loops.
 */
#include <gtest/gtest.h>

#include "ball/BoardRules.h"

using B = BallColor;
using Cells = std::vector<std::pair<int, int>>;

// Cells are (row, column) pairs and the lists are compared in order: the same row first, then the
// row above, then the row below, lower column first. From row 3, column 4 the rows above and below
// are reached at columns 4 and 5; from row 4, column 4 at columns 3 and 4.
TEST(NeighbourCells, OddRowsReachTheSameAndNextColumnEvenRowsThePreviousAndSame) {
  struct Case {
    int r, c;
    Cells expected;
  } cases[] = {
      {3, 4, {{3, 3}, {3, 5}, {2, 4}, {2, 5}, {4, 4}, {4, 5}}},
      {4, 4, {{4, 3}, {4, 5}, {3, 3}, {3, 4}, {5, 3}, {5, 4}}},
      {0, 0, {{0, 1}, {1, 0}}},                        // top-left corner: no row above, no column -1
      {0, 10, {{0, 9}, {1, 9}, {1, 10}}},              // the rule tests columns only, not row length
      {139, 5, {{139, 4}, {139, 6}, {138, 5}, {138, 6}}},  // last row: nothing below
  };
  for (const Case& k : cases) EXPECT_EQ(NeighbourCells(k.r, k.c).list(), k.expected) << k.r << "," << k.c;
}

// The rule is not symmetric. The first kind is the ball being tested and the second the kind to
// match: (blueGreen, green) holds while (green, blueGreen) does not, so swapping the arguments
// changes the result.
TEST(ColourRule, PlainColoursMatchThemselvesTheirAnimalAndTwoColourBallsHoldingThem) {
  struct Case {
    B a, b;
    bool same;
  } cases[] = {
      {B::red, B::red, true},         {B::red, B::blue, false},       {B::animalred, B::red, true},
      {B::red, B::animalred, true},   {B::animalred, B::green, false}, {B::blueGreen, B::green, true},
      {B::redViolet, B::violet, true}, {B::redYellow, B::red, true},  {B::redYellow, B::blue, false},
      {B::green, B::blueGreen, false},  // a two-colour kind being matched only matches itself
      {B::kill, B::red, false},       {B::color, B::red, false},
  };
  for (const Case& k : cases)
    EXPECT_EQ(BubbleWithSameColor(k.a, k.b), k.same) << static_cast<int>(k.a) << " vs " << static_cast<int>(k.b);
  EXPECT_TRUE(IsBubbleWithColor(B::yellow));
  EXPECT_TRUE(IsBubbleWithColor(B::animalblue));
  EXPECT_FALSE(IsBubbleWithColor(B::animal));
  EXPECT_FALSE(IsBubbleWithColor(B::blueGreen));
}

// The order inside the pair counts: redViolet gives violet first, whatever its name suggests.
// Asking for the other colour gives none when the colour passed is not one of the two, or when the
// ball has only one.
TEST(ColourRule, TwoColourPartsInCollectionOrderAndTheColourLeftAfterAMatch) {
  EXPECT_EQ(TwoColorParts(B::blueGreen), std::make_pair(B::blue, B::green));
  EXPECT_EQ(TwoColorParts(B::redViolet), std::make_pair(B::violet, B::red));
  EXPECT_EQ(TwoColorParts(B::redYellow), std::make_pair(B::yellow, B::red));
  EXPECT_EQ(TwoColorOther(B::blueGreen, B::blue), B::green);
  EXPECT_EQ(TwoColorOther(B::blueGreen, B::green), B::blue);
  EXPECT_EQ(TwoColorOther(B::blueGreen, B::red), B::none);
  EXPECT_EQ(TwoColorOther(B::red, B::red), B::none);
}

// Groups of up to three earn nothing and the combo bonus starts at 2. The two are added, so four
// balls at combo 4 earn 50 + 200 = 250.
TEST(PopBonus, GroupAndComboTables) {
  const std::pair<int, int> group[] = {{1, 0}, {3, 0}, {4, 50}, {5, 70}, {6, 100}, {7, 130},
                                       {8, 170}, {9, 210}, {10, 260}, {12, 360}};
  for (auto [n, points] : group) EXPECT_EQ(GroupBonus(n), points) << n << " balls";
  const std::pair<int, int> combo[] = {{-1, 0}, {0, 0}, {1, 0}, {2, 50}, {3, 100}, {4, 200}, {5, 400}, {9, 400}};
  for (auto [count, points] : combo) EXPECT_EQ(ComboBonus(count), points) << "combo " << count;
  // Four balls after a miss (the combo goes from -1 to 0) earn 50; at combo 4 they earn 250.
  EXPECT_EQ(GroupBonus(4) + ComboBonus(0), 50);
  EXPECT_EQ(GroupBonus(4) + ComboBonus(4), 250);
}
