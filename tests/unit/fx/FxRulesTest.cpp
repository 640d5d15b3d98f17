// The presentation kit's formulas: tiled-texture cells, swipe classes, bonus bands, Remap, tween
// ends and the shuffles.
#include <gtest/gtest.h>

#include <array>
#include <numeric>

#include "fx/AnimateTiledTexture.h"
#include "fx/BonusDescription.h"
#include "fx/ExtensionMethods.h"
#include "fx/Tweener.h"
#include "fx/VantorHelper.h"
#include "fx/VantorSwipeControll.h"

TEST(AnimateTiledTexture, CellIndexScaleAndOffsetFollowTheSheet) {
  AnimateTiledTexture a;  // 4 x 4 sheet, 4 cells, 10 fps
  a.rowNumber = 1;
  a.colNumber = 0;
  struct Case {
    double t;
    int index;
    float offsetX, offsetY;
    int sheetCell;
  };
  const Case cases[] = {
      {0.0, 0, 0.0f, 0.5f, 4},    // row 1 from the top: 1 - 1/4 - 1/4
      {0.15, 1, 0.25f, 0.5f, 5},  // int(1.5) = 1
      {0.39, 3, 0.75f, 0.5f, 7},
      {0.4, 0, 0.0f, 0.5f, 4},    // int(4) mod 4
      {12.34, 3, 0.75f, 0.5f, 7}, // int(123.4) = 123, mod 4 = 3
  };
  for (const Case& c : cases) {
    auto f = a.FrameAt(c.t);
    EXPECT_EQ(f.index, c.index) << c.t;
    EXPECT_FLOAT_EQ(f.offset.x, c.offsetX) << c.t;
    EXPECT_FLOAT_EQ(f.offset.y, c.offsetY) << c.t;
    EXPECT_EQ(f.sheetCell, c.sheetCell) << c.t;
    EXPECT_EQ(f.scale, engine::Vec2(0.25f, 0.25f));
  }
  // Cells past the end of a row wrap onto the next row.
  a.colCount = 2;
  a.rowCount = 3;
  a.totalCells = 5;
  a.rowNumber = 0;
  a.fps = 1;
  auto f = a.FrameAt(3.5);  // index 3: column 1 of the second row
  EXPECT_FLOAT_EQ(f.offset.x, 0.5f);
  EXPECT_FLOAT_EQ(f.offset.y, 1 - 1 / 3.0f - 1 / 3.0f);
  EXPECT_EQ(f.sheetCell, 3);
}

TEST(VantorSwipeControll, ATravelOverAFifteenthOfTheWidthMakesOneSwipe) {
  using S = VantorSwipeControll::Swipe;
  const float width = 1080;  // threshold 72 pixels
  struct Case {
    engine::Vec2 delta;
    S want;
  };
  const Case cases[] = {
      {{0, 72}, S::None},       {{0, 72.5f}, S::Up},     {{0, -100}, S::Down},   {{100, 0}, S::Right},
      {{-100, 0}, S::Left},     {{60, 80}, S::Up},       {{80, -60}, S::Right},  {{-80, -79}, S::Left},
      {{70, 70}, S::None},      // an exact diagonal is neither
      {{50, 50}, S::None},      // 70.7 pixels: not far enough yet
  };
  for (const Case& c : cases)
    EXPECT_EQ(VantorSwipeControll::Classify(c.delta, width, 15), c.want) << c.delta.x << "," << c.delta.y;
}

TEST(BonusDescription, BandsOfTheAmount) {
  struct Case {
    const char* text;
    int band;  // -1: the picture stays
  };
  const Case cases[] = {{"501", 0}, {"100000", 0}, {"500", 1}, {"251", 1}, {"250", 2}, {"1", 2}, {"+300", 1},
                        {"x50", 2}, {"0", -1},     {"-5", -1}, {"", -1},   {"abc", -1}, {"12a", -1}};
  for (const Case& c : cases) {
    long long amount = 0;
    int band = BonusDescription::ParseAmount(c.text, amount) ? BonusDescription::BandFor(amount) : -1;
    EXPECT_EQ(band, c.band) << '"' << c.text << '"';
  }
}

TEST(Remap, MapsLinearlyAndAnEmptySourceRangeGivesTheTargetStart) {
  EXPECT_FLOAT_EQ(ExtensionMethods::Remap(5, 0, 10, 100, 200), 150);
  EXPECT_FLOAT_EQ(ExtensionMethods::Remap(-1, 0, 1, 0, 10), -10);
  EXPECT_FLOAT_EQ(ExtensionMethods::Remap(3, 4, 2, 0, 1), 0.5f);  // a falling source range
  EXPECT_FLOAT_EQ(ExtensionMethods::Remap(7, 2, 2, 30, 40), 30);
}

TEST(Tweener, EveryCurveStartsAtTheStartAndLandsOnTheTarget) {
  for (int i = 0; i <= int(engine::Ease::OutInBounce); ++i) {
    auto e = engine::Ease(i);
    EXPECT_FLOAT_EQ(Tweener::Evaluate(e, 0, 2, 3, 1.5f), 2) << engine::easeName(e);
    EXPECT_FLOAT_EQ(Tweener::Evaluate(e, 1.5f, 2, 3, 1.5f), 5) << engine::easeName(e);
    EXPECT_FLOAT_EQ(Tweener::Evaluate(e, 1.6f, 2, 3, 1.5f), 5) << "a late last frame still lands on the target";
  }
  EXPECT_FLOAT_EQ(Tweener::Evaluate(engine::Ease::Linear, 0.75f, 0, 10, 1.5f), 5);
  EXPECT_FLOAT_EQ(Tweener::Evaluate(engine::Ease::InQuad, 0.75f, 0, 10, 1.5f), 2.5f);
  EXPECT_FLOAT_EQ(Tweener::Evaluate(engine::Ease::OutBack, 0, 1, 1, 0), 2) << "no time: the target at once";
}

// Both shuffles put every element in every place about equally often, the last element too.
TEST(VantorHelper, ShufflesAreUniformOverManyDraws) {
  constexpr int kN = 4, kDraws = 24000;
  for (bool array : {false, true}) {
    engine::Random random(7);
    std::array<std::array<int, kN>, kN> seen{};  // seen[value][position]
    for (int d = 0; d < kDraws; ++d) {
      std::vector<int> v(kN);
      std::iota(v.begin(), v.end(), 0);
      array ? VantorHelper::randomizeArray(v, random) : VantorHelper::randomizeList(v, random);
      for (int p = 0; p < kN; ++p) ++seen[size_t(v[size_t(p)])][size_t(p)];
    }
    // Expected 6000 per cell; a chi-square over 16 cells stays far below 60 for a fair shuffle
    // (an off-by-one range that never moves the last element gives thousands).
    double chi = 0;
    for (auto& row : seen)
      for (int count : row) chi += (count - 6000.0) * (count - 6000.0) / 6000.0;
    EXPECT_LT(chi, 60) << (array ? "randomizeArray" : "randomizeList");
    EXPECT_GT(seen[kN - 1][0], 5000) << "the last element moves to the front";
  }
  std::vector<int> empty, one{9};
  VantorHelper::randomizeArray(empty);
  VantorHelper::randomizeArray(one);
  EXPECT_EQ(one, std::vector<int>{9});
  EXPECT_EQ(VantorHelper::GetRandomNumberFromArray(std::vector<int>{}), 0);
}
