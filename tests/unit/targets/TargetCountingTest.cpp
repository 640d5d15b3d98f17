/*
 * Checks how targets are counted towards a level's goal and how a Counter turns game state into
 * text. The first tests call the rule functions directly with a mode and numbers. The later ones
 * fill Prefs, LevelData and the score, then either ask a Counter for the text of a given name or
 * run engine frames and read the Text beside it. That state is shared by the whole process, so
 * each test sets the values it depends on before it reads a text.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Engine.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Text.h"
#include "level/LevelData.h"
#include "play/mainscript.h"
#include "play/targets/Counter.h"
#include "play/targets/TargetRules.h"

TEST(TargetCounting, GoalPerMode) {
  // Vertical and Rounded have fixed goals, 6 and 1, even with a total of 0. The other three modes
  // give back the total passed in.
  EXPECT_EQ(TargetsToWin(ModeGame::Vertical, 0), 6);
  EXPECT_EQ(TargetsToWin(ModeGame::Rounded, 0), 1);
  EXPECT_EQ(TargetsToWin(ModeGame::Animals, 5), 5);
  EXPECT_EQ(TargetsToWin(ModeGame::Food, 3), 3);
  EXPECT_EQ(TargetsToWin(ModeGame::Boss, 1), 1);
}

TEST(TargetCounting, CounterTextPerMode) {
  struct Case {
    ModeGame mode;
    int counter, total;
    const char* text;
  };
  // The shown count is held between 0 and the goal: in Vertical a counter of 9 shows as 6/6 and -1
  // as 0/6.
  const Case cases[] = {
      {ModeGame::Vertical, 4, 0, "4/6"},  {ModeGame::Vertical, 9, 0, "6/6"}, {ModeGame::Vertical, -1, 0, "0/6"},
      {ModeGame::Rounded, 0, 0, "0/1"},   {ModeGame::Rounded, 3, 0, "1/1"},  {ModeGame::Animals, 2, 5, "2/5"},
      {ModeGame::Food, 0, 3, "0/3"},      {ModeGame::Boss, 1, 1, "1/1"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TargetCounterText(c.mode, c.counter, c.total), c.text) << static_cast<int>(c.mode) << " " << c.counter;
}

TEST(TargetCounting, AFlownTargetCountsOnlyBelowTheLevelsTargets) {
  mainscript m;
  // With two targets in the level, two calls return true and raise TargetCounter to 2. The third
  // returns false and must leave it at 2.
  m.TotalTargets = 2;
  EXPECT_TRUE(CountFlownTarget(m));
  EXPECT_TRUE(CountFlownTarget(m));
  EXPECT_FALSE(CountFlownTarget(m));
  EXPECT_EQ(m.TargetCounter, 2);
}

TEST(CounterTexts, ByObjectName) {
  engine::Engine e;
  engine::Prefs& prefs = engine::Prefs::global();
  // The store is global, so it is emptied here and again at the end to keep values from leaking
  // between tests.
  prefs.deleteAll();
  prefs.setInt("OpenLevel", 17);
  prefs.setInt("Gems", 125);
  prefs.setInt("Lifes", 4);
  prefs.setInt("BombBallBoost", 3);
  LevelData::mode = ModeGame::Food;
  LevelData::SetLimitAmount(12);
  mainscript::score = 4321;
  engine::GameObject* o = e.createObject("Level");
  Counter* c = o->addComponent<Counter>();
  EXPECT_EQ(c->TextFor("Moves"), "12");
  EXPECT_EQ(c->TextFor("Score"), "4321");
  EXPECT_EQ(c->TextFor("Scores"), "4321");
  EXPECT_EQ(c->TextFor("Level"), "17");
  EXPECT_EQ(c->TextFor("PlayLevel"), "LEVEL 17");
  EXPECT_EQ(c->TextFor("Gems"), "125");
  EXPECT_EQ(c->TextFor("Lifes"), "4");
  EXPECT_EQ(c->TextFor("BombBallBoost"), "3");
  // No AimBoost value is stored. A missing boost shows as a plus sign, or as 0 once mapdaoju is
  // set.
  EXPECT_EQ(c->TextFor("AimBoost"), "+");
  c->mapdaoju = true;
  EXPECT_EQ(c->TextFor("AimBoost"), "0");
  // Both descriptions depend on LevelData::mode, which is Food here.
  EXPECT_EQ(c->TextFor("TargetDescription"), "You collected all the bamboos!");
  EXPECT_EQ(c->TextFor("TargetDescriptionOver"), "You failed to collect all the bamboos!");
  EXPECT_FALSE(Counter::Knows("Nothing"));
  prefs.deleteAll();
}

TEST(CounterTexts, TargetDescriptions) {
  // Vertical and Rounded put the number of balls into the sentence; Animals and Boss ignore the 7.
  EXPECT_EQ(Counter::GameTargetText(ModeGame::Vertical, 20), "Use 20 Balls to Clear Top for Collecting 6 Blink Stars");
  EXPECT_EQ(Counter::GameTargetText(ModeGame::Rounded, 7), "Use 7 Balls to Rescue the Big Cherry Monster");
  EXPECT_EQ(Counter::GameTargetText(ModeGame::Animals, 7), "You saved all the baby pandas!");
  EXPECT_EQ(Counter::GameTargetText(ModeGame::Boss, 7), "You defeated the wolf!");
  EXPECT_EQ(Counter::MapTargetText(0), "Clear Top for Collecting Blink Stars");
  EXPECT_EQ(Counter::MapTargetText(4), "Defeat the wolf to save the baby pandas!");
  // An index past the last described mode gives an empty text.
  EXPECT_EQ(Counter::MapTargetText(5), "");
  EXPECT_EQ(Counter::TargetOverText(ModeGame::Vertical), "Clear top for collecting 6 blink stars");
  EXPECT_EQ(Counter::TargetOverText(ModeGame::Animals), "You failed to save all the baby pandas!");
  EXPECT_EQ(Counter::TargetOverText(ModeGame::Boss), "You failed to defeat the wolf!");
}

TEST(CounterTexts, MovesTurnRedAtFiveOrFewerWhilePlaying) {
  engine::Engine e;
  engine::GameObject* o = e.createObject("Moves");
  auto* text = o->addComponent<engine::Text>();
  // A colour that is neither red nor plain white shows that the counter leaves the text's own
  // colour alone above the limit.
  text->color = engine::Color{0.2f, 0.3f, 0.4f, 1};
  o->addComponent<Counter>();
  // Six moves keep the colour and five turn it red, which pins the limit from both sides.
  LevelData::SetLimitAmount(6);
  e.runFrame();
  EXPECT_EQ(text->text, "6");
  EXPECT_EQ(text->color, (engine::Color{0.2f, 0.3f, 0.4f, 1}));
  LevelData::SetLimitAmount(5);
  e.runFrame();
  EXPECT_EQ(text->text, "5");
  EXPECT_EQ(text->color, (engine::Color{1, 0, 0, 1}));
}

// A counter makes its text again only when something it is made from changed: each change below
// must show at the next frame, and a text someone else wrote is written over as before.
TEST(CounterTexts, AShownTextFollowsEachChangeOfWhatItIsMadeFrom) {
  engine::Engine e;
  engine::Prefs& prefs = engine::Prefs::global();
  prefs.deleteAll();
  prefs.setInt("Gems", 5);
  mainscript::score = 10;
  LevelData::SetLimitAmount(9);
  LevelData::mode = ModeGame::Food;
  struct Shown {
    engine::Text* text;
    Counter* counter;
  };
  // The object's name decides what its Counter shows, so one helper can make all five.
  auto make = [&](const char* name) {
    engine::GameObject* o = e.createObject(name);
    auto* text = o->addComponent<engine::Text>();
    return Shown{text, o->addComponent<Counter>()};
  };
  Shown gems = make("Gems"), score = make("Score"), moves = make("Moves"), over = make("TargetDescriptionOver"),
        aim = make("AimBoost");
  // The first frame fills every text, so the steps below test a change and not the first fill.
  e.runFrame();
  ASSERT_EQ(gems.text->text, "5");
  ASSERT_EQ(aim.text->text, "+");
  // Steps run in order and keep their effects. The last one expects "6" because the first stored 6
  // gems; only the text is disturbed there, while the stored value stays the same.
  struct Step {
    const char* what;
    std::function<void()> change;
    Shown shown;
    const char* text;
  } steps[] = {
      {"a stored value", [&] { prefs.setInt("Gems", 6); }, gems, "6"},
      {"the score", [&] { mainscript::score = 11; }, score, "11"},
      {"the moves", [&] { LevelData::SetLimitAmount(8); }, moves, "8"},
      {"the mode", [&] { LevelData::mode = ModeGame::Boss; }, over, "You failed to defeat the wolf!"},
      {"the counter's own field", [&] { aim.counter->mapdaoju = true; }, aim, "0"},
      {"a text written by someone else", [&] { gems.text->setText("?"); }, gems, "6"},
  };
  for (const Step& s : steps) {
    s.change();
    e.runFrame();
    EXPECT_EQ(s.shown.text->text, s.text) << s.what;
  }
  prefs.deleteAll();
}
