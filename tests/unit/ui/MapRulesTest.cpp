/*
 * Checks the rules behind the level map and its widgets: how far the view may move, which levels
 * are open, which number a button carries, and how meters and level buttons look after some
 * frames. The first three tests call static functions with plain values. The meter and button
 * tests build objects by hand and let a HeadlessRunner advance them. Locking reads saved stars
 * from the global Prefs, so the tests that use it empty the store first.
 */
#include <gtest/gtest.h>

#include "economy/GameDataManager.h"
#include "engine/prefs/Prefs.h"
#include "ui/LevelsMap.h"
#include "ui/MapCamera.h"
#include "ui/MapLevelNumber.h"
#include "ui/Level.h"
#include "ui/LoadingProgress.h"
#include "engine/ui/Text.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/ui/Image.h"

namespace {

TEST(MapCamera, TheViewStaysInsideTheBoundsAndCentresWhereTheMapIsSmaller) {
  struct Case {
    engine::Vec2 asked, min, max, half, expected;
  };
  // The asked point is the view's centre and half is half its size, so the centre may run from min
  // + half to max - half. Asking for y 9900 gives 9000 - 960 = 8040. Where the map is smaller than
  // the view, the middle of the map is used: (0 + 1200) / 2 = 600.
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
  // The first level is open with nothing saved.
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
  // The name must be "Level" followed by digits and nothing else. Anything different gives 0, as
  // does "Level0", so 0 stands for no level number.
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
  // The meter starts from 0, so after two frames it must lie strictly between the start and 0.6.
  // Ten more frames are enough to arrive.
  runner.runFrames(2);  // on its way: neither a jump nor still
  EXPECT_GT(meter->curprogress, 0.05f);
  EXPECT_LT(meter->curprogress, 0.5f);
  runner.runFrames(10);
  // It ends exactly on the value, and the image's fill follows it.
  EXPECT_FLOAT_EQ(meter->curprogress, 0.6f);
  EXPECT_FLOAT_EQ(img->fillAmount, 0.6f);
  meter->SetProgress(0.2f);  // down again, never past the value
  runner.runFrames(10);
  EXPECT_FLOAT_EQ(meter->curprogress, 0.2f);
}

TEST(Level, ASimpleButtonShowsItsLockOrItsNumberAndTheStarsWon) {
  struct Case {
    int number, starsBefore, starsOwn;
    bool open;
  };
  // Level 1 is open without any stars, level 3 is locked while level 2 has none, and a single star
  // on level 2 opens it.
  for (Case c : {Case{1, 0, 0, true}, Case{3, 0, 0, false}, Case{3, 1, 2, true}, Case{5, 3, 3, true}}) {
    engine::Prefs::global().deleteAll();
    // Level 1 has no level before it to save stars for.
    if (c.number > 1) GameDataManager::getInstance()->SaveLevelStarsCount(c.number - 1, c.starsBefore);
    GameDataManager::getInstance()->SaveLevelStarsCount(c.number, c.starsOwn);
    engine::Engine e;
    engine::HeadlessRunner runner(e);
    engine::GameObject* button = e.createObject("Button");
    engine::GameObject* lock = e.createObject("Lock", button);
    auto* label = e.createObject("Label", button)->addComponent<engine::Text>();
    // The stars start switched off, so any star that is on afterwards was switched on by the Level
    // component.
    for (int i = 1; i <= 3; ++i) e.createObject("Star" + std::to_string(i), button)->setActive(false);
    auto* level = button->addComponent<Level>();
    level->number = c.number;
    level->lockimage = lock;
    level->label = label;
    runner.runFrames(1);
    EXPECT_EQ(lock->activeSelf(), !c.open) << c.number;
    // A locked button shows its lock and an empty label, never both the lock and the number.
    EXPECT_EQ(label->text, c.open ? std::to_string(c.number) : std::string()) << c.number;
    for (int i = 1; i <= 3; ++i)
      EXPECT_EQ(button->find("Star" + std::to_string(i))->activeSelf(), i <= c.starsOwn) << c.number << " star " << i;
  }
}

}  // namespace
