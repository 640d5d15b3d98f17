#include <gtest/gtest.h>

#include "economy/GameDataManager.h"
#include "engine/prefs/Prefs.h"
#include "ui/LevelsMap.h"
#include "ui/MapCamera.h"

namespace {

TEST(MapCamera, TheViewStaysInsideTheBoundsAndCentresWhereTheMapIsSmaller) {
  struct Case {
    engine::Vec2 asked, min, max, half, expected;
  };
  const Case cases[] = {
      {{0, 5000}, {-540, 0}, {540, 9000}, {540, 960}, {0, 5000}},    // inside: unchanged
      {{0, 100}, {-540, 0}, {540, 9000}, {540, 960}, {0, 960}},      // below the first level
      {{0, 9900}, {-540, 0}, {540, 9000}, {540, 960}, {0, 8040}},    // past the last level
      {{300, 50}, {-540, 0}, {540, 1200}, {540, 960}, {0, 600}},     // map shorter than the view: centred
      {{-900, 4000}, {-400, 0}, {400, 9000}, {540, 960}, {0, 4000}}, // narrower than the view: centred
  };
  for (const Case& c : cases) {
    engine::Vec2 got = MapCamera::Clamp(c.asked, c.min, c.max, c.half);
    EXPECT_FLOAT_EQ(got.x, c.expected.x) << c.asked.x << "," << c.asked.y;
    EXPECT_FLOAT_EQ(got.y, c.expected.y) << c.asked.x << "," << c.asked.y;
  }
}

TEST(LevelsMap, ALevelOpensWithAStarOnTheOneBefore) {
  engine::Prefs::global().deleteAll();
  EXPECT_FALSE(LevelsMap::IsLevelLocked(1));
  EXPECT_TRUE(LevelsMap::IsLevelLocked(2));
  GameDataManager::getInstance()->SaveLevelStarsCount(1, 1);
  EXPECT_FALSE(LevelsMap::IsLevelLocked(2));
  EXPECT_TRUE(LevelsMap::IsLevelLocked(3));
  engine::Prefs::global().setInt("Score2", 900);  // a score alone does not open the next level
  EXPECT_TRUE(LevelsMap::IsLevelLocked(3));
}

}  // namespace
