#include <gtest/gtest.h>

#include "economy/GameDataManager.h"
#include "engine/prefs/Prefs.h"
#include "ui/LevelsMap.h"
#include "ui/MapCamera.h"
#include "ui/MapLevelNumber.h"
#include "ui/LoadingProgress.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/ui/Image.h"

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

TEST(MapLevelNumber, TheNumberComesFromTheButtonsName) {
  struct Case {
    const char* name;
    int number;
  };
  for (Case c : {Case{"Level1", 1}, Case{"Level36", 36}, Case{"Level250", 250}, Case{"Level", 0}, Case{"Level0", 0},
                 Case{"Level-3", 0}, Case{"Level12a", 0}, Case{"Role", 0}, Case{"MapLevel", 0}})
    EXPECT_EQ(MapLevelNumber::NumberOf(c.name), c.number) << c.name;
}

TEST(LoadingProgress, AMeterMovesToItsValueInATenthOfASecondAndStaysThere) {
  engine::Engine e;
  engine::HeadlessRunner runner(e);
  engine::GameObject* o = e.createObject("Meter");
  auto* img = o->addComponent<engine::Image>();
  auto* meter = o->addComponent<LoadingProgress>();
  meter->ingame = true;  // a meter of the game screen: no fake fill, no screen change
  runner.runFrames(1);
  meter->SetProgress(0.6f);
  runner.runFrames(2);  // on its way: neither a jump nor still
  EXPECT_GT(meter->curprogress, 0.05f);
  EXPECT_LT(meter->curprogress, 0.5f);
  runner.runFrames(10);
  EXPECT_FLOAT_EQ(meter->curprogress, 0.6f);
  EXPECT_FLOAT_EQ(img->fillAmount, 0.6f);
  meter->SetProgress(0.2f);  // down again, never past the value
  runner.runFrames(10);
  EXPECT_FLOAT_EQ(meter->curprogress, 0.2f);
}

}  // namespace
