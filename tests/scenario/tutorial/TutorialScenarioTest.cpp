// Tutorials on the real game screen headless, every step through taps and drags: level 8's aim
// tutorial with its free boost the first time only, the help viewer opened mid-level and turned by
// swipes, and the tutorial table against the game screen and the built-in levels.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "app/HeadlessShots.h"
#include "app/ScriptTarget.h"
#include "board/BallColorNames.h"
#include "board/BallCreator.h"
#include "engine/core/Engine.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/CanvasLayout.h"
#include "engine/ui/Text.h"
#include "level/LevelData.h"
#include "play/GameObjects.h"
#include "play/GamePlay.h"
#include "play/boosts/BoostSpending.h"
#include "play/boosts/BoostState.h"
#include "play/boosts/BottomBar.h"
#include "play/mainscript.h"
#include "tutorial/HowToPlay.h"
#include "tutorial/TutorialTable.h"
#include "tutorial/TutorialTap.h"

#include "GameScreenTestSupport.h"

namespace {

// Keeps one game screen at a time. Each open replaces the engine and the runner, so a test can
// walk through several levels, while flags held as statics, such as those of mainscript, are not
// tied to either object.
class TutorialScreen : public ::testing::Test {
 protected:
  // The old runner goes before the old engine because it was built on a reference to that engine.
  void open(int level, const std::function<void()>& prepare = {}) {
    runner_.reset();
    engine_ = std::make_unique<engine::Engine>();
    runner_ = std::make_unique<engine::HeadlessRunner>(*engine_);
    testsupport::openGame(*engine_, level, std::nullopt, [&] {
      // openGame wipes the preferences and then runs this callback before the screen opens, so a
      // value set before open would be lost. The caller's prepare comes last and can still
      // override this one.
      engine::Prefs::global().setInt("Lauched", 1);
      if (prepare) prepare();
    });
  }
  // A missing object and a hidden one both give false, and an active object under an inactive
  // parent counts as hidden. EXPECT_FALSE on this therefore doesn't prove that the path exists.
  bool shown(const std::string& path) {
    engine::GameObject* o = FindAny(*engine_, path);
    return o && o->activeInHierarchy();
  }
  // Runs until the dialog shows (the level's banner has gone by then).
  void waitFor(const std::string& path) {
    // A failed ASSERT leaves only this helper, not the test that called it, so the checks after a
    // failed wait still run.
    ASSERT_TRUE(runner_->runUntil([&] { return shown(path); }, 60 * 20)) << path << " never showed";
  }
  void tap(const std::string& path) {
    std::string why;
    auto at = TapPointOf(*engine_, path, why);
    ASSERT_TRUE(at) << path << ": " << why;
    runner_->tap(*at);
    runner_->runFrames(3);
  }
  // Takes its point from whichever tutorial is showing, so callers name no dialog, and fails when
  // none is up.
  void tapTutorial() {
    auto at = ShownTutorialTapPoint(*engine_);
    ASSERT_TRUE(at) << "no tutorial shown";
    runner_->tap(*at);
    runner_->runFrames(3);
  }

  // Members are destroyed in reverse order, so the runner must stay declared after the engine it
  // refers to.
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<engine::HeadlessRunner> runner_;
};

// Preferences start empty here, so the single boost and the stored firstyindao_aim can only come
// from opening the level.
TEST_F(TutorialScreen, LevelEightGivesOneAimBoostTheFirstTimeAndClosingSpendsIt) {
  open(8);
  waitFor("Canvas/YinDaoAimLine");
  EXPECT_EQ(BoostCount(BoostType::AimBoost), 1);
  EXPECT_EQ(engine::Prefs::global().getInt("firstyindao_aim"), 1);
  EXPECT_TRUE(shown("Canvas/YinDaoAimLine/Mask"));
  EXPECT_FALSE(shown("Canvas/YinDaoAimLine/Finger"));
  EXPECT_FALSE(mainscript::aimstrongflag);
  const float moves = LevelData::LimitAmount();
  tapTutorial();
  EXPECT_FALSE(shown("Canvas/YinDaoAimLine"));
  EXPECT_EQ(BoostCount(BoostType::AimBoost), 0);
  EXPECT_TRUE(mainscript::aimstrongflag);
  // Thirty more frames pass before the limit is compared, so a move used up shortly after the tap
  // is caught too.
  runner_->runFrames(30);
  EXPECT_EQ(LevelData::LimitAmount(), moves) << "the closing tap fired a ball";

  // The same level again: the dialog, but no second free boost and nothing to spend.
  open(8, [] {
    // The reopened game starts from wiped preferences, so the mark left by the first showing has
    // to be put back by hand.
    engine::Prefs::global().setInt("firstyindao_aim", 1);
  });
  waitFor("Canvas/YinDaoAimLine");
  EXPECT_EQ(BoostCount(BoostType::AimBoost), 0);
  tapTutorial();
  EXPECT_EQ(BoostCount(BoostType::AimBoost), 0);
  // The first half left this static flag true, so the check also shows that reopening the level
  // clears it.
  EXPECT_FALSE(mainscript::aimstrongflag);
}

// Two tutorials are stacked on level 8. The first key press closes the aim dialog and spends its
// boost, the second closes the help page beneath it, and neither brings up BackDialog.
TEST_F(TutorialScreen, TheBackKeyClosesTutorialsAsTheirTapsDo) {
  open(8);
  waitFor("Canvas/YinDaoAimLine");
  ASSERT_EQ(BoostCount(BoostType::AimBoost), 1);
  runner_->back();
  runner_->runFrames(2);
  EXPECT_FALSE(shown("Canvas/YinDaoAimLine"));
  EXPECT_EQ(BoostCount(BoostType::AimBoost), 0) << "the free boost is spent as the tap spends it";
  EXPECT_TRUE(mainscript::aimstrongflag);
  EXPECT_TRUE(shown("Canvas/Tutorial/Page")) << "one key, one tutorial";
  runner_->back();
  runner_->runFrames(2);
  EXPECT_FALSE(shown("Canvas/Tutorial"));
  EXPECT_EQ(GamePlay::GameStatus(), GameState::Playing);
  EXPECT_FALSE(shown("Canvas/BackDialog"));

  // A tutorial without a help page: the key closes it and asks nothing.
  open(101);
  waitFor("Canvas/YinDaoTwoColor");
  runner_->back();
  runner_->runFrames(2);
  EXPECT_FALSE(shown("Canvas/YinDaoTwoColor"));
  EXPECT_FALSE(shown("Canvas/BackDialog"));
}

// These dialogs are children of Canvas/Tutorial, beside HowToPlay and Page. The parent has to be
// active for them to show, so the siblings are checked one by one, and closing the dialog must
// hide the parent too.
TEST_F(TutorialScreen, TheHelpObjectsOwnTutorialsShowAloneAndCloseWithIt) {
  const struct {
    int level;
    const char* dialog;
    bool mask;
  } cases[] = {{261, "Canvas/Tutorial/TutorialGlass", true}, {281, "Canvas/Tutorial/TutorialDead", false}};
  for (const auto& c : cases) {
    open(c.level);
    waitFor(c.dialog);
    // waitFor stops as soon as the dialog is active, so one more frame runs before its siblings
    // are expected to be hidden.
    runner_->runFrames(1);
    EXPECT_FALSE(shown("Canvas/Tutorial/HowToPlay")) << c.level;
    EXPECT_FALSE(shown("Canvas/Tutorial/Page")) << c.level;
    EXPECT_EQ(shown(std::string(c.dialog) + "/Mask"), c.mask) << c.level;
    tapTutorial();
    EXPECT_FALSE(shown("Canvas/Tutorial")) << c.level;
    EXPECT_EQ(GamePlay::GameStatus(), GameState::Playing) << c.level;
  }
}

TEST_F(TutorialScreen, InfoMidLevelOpensTheViewerWhoseSwipesWrapBothWays) {
  open(30);  // a level without a help page: the help object hid itself when the level started
  ASSERT_TRUE(WaitForBoard(*runner_));
  EXPECT_FALSE(shown("Canvas/Tutorial"));
  tap("Canvas/SettingsButton");
  tap("Canvas/MenuSettings/Image/Info");
  ASSERT_TRUE(shown("Canvas/Tutorial/HowToPlay"));
  EXPECT_EQ(GamePlay::GameStatus(), GameState::Playing);  // the level-start rule did not run again

  auto* viewer = FindAny(*engine_, "Canvas/Tutorial/HowToPlay")->getComponent<HowToPlay>();
  auto* text = FindAny(*engine_, "Canvas/Tutorial/HowToPlay/Image/Text")->getComponent<engine::Text>();
  const engine::Vec2 left{200, 900}, right{880, 900};
  // Steps build on each other: every page is the result of the swipe on top of the page before it,
  // running 0, 1, 0, 4, 0 and then staying at 0. Reordering or removing a row changes what the
  // later ones must expect. The steep drag moves 400 across but 500 down, so a long sideways part
  // alone doesn't turn the page.
  struct Step {
    engine::Vec2 from, to;
    int page;
  } steps[] = {
      {right, left, 1},               // to the left: the next page
      {left, right, 0},               // to the right: the previous one
      {left, right, 4},               // before the first: the last
      {right, left, 0},               // after the last: the first
      {{540, 1400}, {560, 500}, 0},   // mostly up: nothing
      {{300, 600}, {700, 1100}, 0},   // steeply down and across: nothing
      {{540, 900}, {530, 905}, 0},    // a tap: nothing
  };
  for (const Step& s : steps) {
    runner_->drag(s.from, s.to, 8);
    runner_->runFrames(1);
    EXPECT_EQ(viewer->curidx, s.page);
    // The page number alone isn't enough: the visible text has to follow it.
    EXPECT_EQ(text->text, viewer->helptextstrs[s.page]);
  }
  runner_->back();
  runner_->runFrames(2);
  EXPECT_FALSE(shown("Canvas/Tutorial"));
  EXPECT_EQ(GamePlay::GameStatus(), GameState::Playing);
}

TEST_F(TutorialScreen, EveryTutorialHasItsDialogAndPointsAtWhatItTalksAbout) {
  TutorialTable table;
  std::string error;
  ASSERT_TRUE(table.load(testsupport::assetsDir(), error)) << error;
  ASSERT_NE(table.find(281), nullptr);
  int checkedCells = 0;
  for (const TutorialEntry& t : table.entries()) {
    open(t.level);
    // LevelData::map is read below, so the builder must have started first. The dialog is only
    // looked up, not waited for, and may still be hidden.
    ASSERT_TRUE(runner_->runUntil([] { return BallCreator::Instance && BallCreator::Instance->started(); }, 10));
    engine::GameObject* dialog = FindAny(*engine_, "Canvas/" + t.dialog);
    ASSERT_NE(dialog, nullptr) << "level " << t.level << ": no " << t.dialog;
    if (!t.pointerName().empty()) {
      EXPECT_NE(dialog->find(t.pointerName()), nullptr) << t.dialog;
    }
    // An entry without holds makes no claim about a cell, so only its dialog and pointer are
    // checked.
    if (t.holds.empty()) continue;
    // The cell code the board was built from (marks such as chains and clouds ride on plain balls).
    std::string kind(BallColorName(LevelData::map[t.row * LevelData::kCols + t.col]));
    bool matches = false;
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test: "ab" accepts "abc" but not "cab". One matching prefix is enough.
    for (const std::string& h : t.holds) matches = matches || kind.rfind(h, 0) == 0;
    EXPECT_TRUE(matches) << "level " << t.level << " " << t.dialog << " points at " << kind;
    ++checkedCells;
  }
  // Keeps the test from passing emptily if the table's entries lost their holds; at least 11 cells
  // must have been compared.
  EXPECT_GT(checkedCells, 10);
}

TEST_F(TutorialScreen, EveryBoostTutorialPointsAtTheSlotOfTheBoostItNames) {
  TutorialTable table;
  std::string error;
  ASSERT_TRUE(table.load(testsupport::assetsDir(), error)) << error;
  int checked = 0;
  for (const TutorialEntry& t : table.entries()) {
    if (t.place != TutorialEntry::Place::Slot) continue;
    // The boost is optional in an entry and is dereferenced below, so its absence has to end the
    // test here.
    ASSERT_TRUE(t.boost) << t.dialog << ": a slot pointer names its boost";
    open(t.level);
    waitFor("Canvas/" + t.dialog);
    const std::string where = "level " + std::to_string(t.level) + " " + t.dialog;
    auto* bar = FindAny(*engine_, "Canvas/BottomBar")->getComponent<BottomBar>();
    const int kind = static_cast<int>(*t.boost);
    // This local hides the fixture's shown() for the rest of the loop body.
    const std::vector<int>& shown = bar->Shown();
    auto at = std::find(shown.begin(), shown.end(), kind);
    ASSERT_NE(at, shown.end()) << where << ": the bar shows no " << BoostName(*t.boost);
    // Two numberings meet here. The place in Shown() is the table's slot number, while bar->slots
    // is indexed by boost kind. If Shown() held {4, 2}, kind 2 would be at slot 1, yet its object
    // would be slots[2].
    EXPECT_EQ(at - shown.begin(), t.slot) << where << ": the table's slot is not where the bar shows it";
    engine::GameObject* slot = bar->slots[size_t(kind)];
    EXPECT_TRUE(slot->activeInHierarchy()) << where;
    EXPECT_FALSE(slot->getComponent<BoostState>()->lockflag) << where;
    const engine::Vec2 screen = engine_->input().screenSize();
    engine::GameObject* pointer = FindAny(*engine_, "Canvas/" + t.dialog + "/" + t.pointerName());
    ASSERT_TRUE(pointer && pointer->activeInHierarchy()) << where;
    // Only the pointer's centre has to lie within the slot, so its picture may overhang the edges.
    EXPECT_TRUE(engine::CanvasLayout::screenRectOf(*slot, screen)
                    .contains(engine::CanvasLayout::screenRectOf(*pointer, screen).center()))
        << where << ": the pointer is off the " << BoostName(*t.boost) << " slot";
    ++checked;
  }
  EXPECT_GE(checked, 6);
}

// Every text breaks one rule, and the message must contain the given fragment, so rewording an
// error can fail this test. Cell [3, 11] is refused because columns end at 10.
TEST(TutorialTableText, RefusesEntriesTheGameCannotShow) {
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {R"({"tutorials": [{"level": 8, "dialog": "YinDaoAimLine", "boost": "AimBoost"}]})", "flag"},
      {R"({"tutorials": [{"level": 8, "dialog": "D", "boost": "Nope", "flag": "firstyindao_x"}]})", "boost"},
      {R"({"tutorials": [{"level": 1, "dialog": "D", "pointer": "Finger"}]})", "pointer needs"},
      {R"({"tutorials": [{"level": 1, "dialog": "D", "cell": [3, 11]}]})", "off the board"},
      {R"({"tutorials": [{"level": 1, "dialog": "D"}, {"level": 1, "dialog": "E"}]})", "two tutorials"},
      {R"({"tutorials": [{"level": "1", "dialog": "D"}]})", "level"},
      {R"([1, 2])", "expected"},
  };
  for (const auto& c : cases) {
    TutorialTable t;
    std::string error;
    EXPECT_FALSE(t.parse(c.text, error)) << c.text;
    EXPECT_NE(error.find(c.error), std::string::npos) << c.text << " -> " << error;
    // A refused text leaves nothing behind, even in the duplicate case, where the first entry was
    // fine by itself.
    EXPECT_TRUE(t.entries().empty());
  }
}

}  // namespace
