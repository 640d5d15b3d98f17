/*
 * Checks that a seed fixes the whole sequence and that range keeps to its bounds, including empty
 * and reversed ones.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"

using engine::Random;

TEST(Random, SameSeedSameSequenceAndRangeEdges) {
  Random a(42), b(42), c(43);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    uint32_t x = a.next();
    EXPECT_EQ(x, b.next());
    // Single draws of two seeds may agree by chance, so one difference in 100 is enough.
    differs |= x != c.next();
  }
  EXPECT_TRUE(differs);
  Random r(7);
  bool sawLow = false, sawHigh = false;
  for (int i = 0; i < 2000; ++i) {
    int v = r.range(1, 6);  // 1..5: the upper end is excluded
    ASSERT_GE(v, 1);
    ASSERT_LT(v, 6);
    sawLow |= v == 1;
    sawHigh |= v == 5;
    float f = r.range(0.5f, 1.5f);
    ASSERT_GE(f, 0.5f);
    ASSERT_LE(f, 1.5f);
  }
  EXPECT_TRUE(sawLow && sawHigh);
  EXPECT_EQ(r.range(3, 3), 3) << "an empty range gives its lower end";
  EXPECT_EQ(r.range(5, 2), 5);
}
