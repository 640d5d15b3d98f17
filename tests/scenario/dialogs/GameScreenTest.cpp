// The game screen as a player sees it, headless in process: what the ad banner leaves free, the
// buttons over the board, the tutorial panel beside the help page, the pause menu holding the
// level still, and the win dialog's count-in before the screen waits for the player.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "app/BoardHash.h"
#include "app/HeadlessShots.h"
#include "app/Presentation.h"
#include "app/ScreenIdle.h"
#include "app/ScriptTarget.h"
#include "board/BallCreator.h"
#include "economy/InitScript.h"
#include "engine/core/Engine.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasLayout.h"
#include "engine/ui/Text.h"
#include "fx/VantorUIFadeOutNIn.h"
#include "level/LevelData.h"
#include "play/GameObjects.h"
#include "play/GamePlay.h"
#include "play/boosts/BoostProgress.h"
#include "play/boosts/BoostShop.h"
#include "play/mainscript.h"
#include "services/ads/AdManager.h"
#include "ui/AnimationManager.h"
#include "ui/Dialogs.h"

#include "GameScreenTestSupport.h"

namespace {

using engine::Rect;
using engine::Vec2;

// Touching edges do not count, as the comparisons are strict: a box from x 0 to 10 and one that
// starts at x 10 do not overlap, because 10 < 10 is false.
bool overlaps(const Rect& a, const Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Runs the real screen inside the test process. open() or openMap() must come first, since the
// engine and its runner are empty until then and the helpers use them unchecked. Each call builds
// a new engine, so object pointers and cameras taken before it must not be used after it.
class GameScreen : public ::testing::Test {
 protected:
  void open(int level, Vec2 screen = {1080, 1920}, bool noAds = false) {
    // The runner refers to the engine, so it goes first; the next line destroys the old engine.
    runner_.reset();
    engine_ = std::make_unique<engine::Engine>();
    runner_ = std::make_unique<engine::HeadlessRunner>(*engine_, screen);
    testsupport::openGame(*engine_, level, std::nullopt, [&] {
      engine::Prefs::global().setInt("Lauched", 1);
      if (noAds) engine::Prefs::global().setInt("noads", 1);
    });
  }
  // The map of a returning player whose day's calendar is put off.
  void openMap() {
    // Same order as in open(): the runner goes before the engine it refers to.
    runner_.reset();
    engine_ = std::make_unique<engine::Engine>();
    runner_ = std::make_unique<engine::HeadlessRunner>(*engine_);
    // The preferences are global to the process, so what a level opened earlier in the same test
    // stored would otherwise show up on the map.
    engine::Prefs::global().deleteAll();
    engine::Prefs::global().setInt("Lauched", 1);
    GameScreenSetup setup;
    setup.assets = testsupport::assetsDir();
    setup.scene = "map";
    std::string error;
    ASSERT_TRUE(OpenGameScreen(*engine_, setup, error)) << error;
    ASSERT_TRUE(idle());
    // The calendar is not up on every opening, and tap() fails on a dialog that is not there.
    if (shown("Canvas/DailyReawrd")) tap("Canvas/DailyReawrd/Image/Close");
    ASSERT_TRUE(idle());
  }
  // The frames after the key let the screen act on it before the test looks.
  void back() {
    runner_->back();
    runner_->runFrames(2);
  }
  engine::GameObject* at(const std::string& path) { return FindAny(*engine_, path); }
  // An object that is missing counts as not shown. A check that something is hidden therefore also
  // passes for a misspelled path, which is why tests first assert that the dialog was shown.
  bool shown(const std::string& path) {
    engine::GameObject* o = at(path);
    return o && o->activeInHierarchy();
  }
  // For canvas objects only. A missing object fails the test but still returns an empty rectangle,
  // so the caller does not crash.
  Rect rectOf(const std::string& path) {
    engine::GameObject* o = at(path);
    EXPECT_NE(o, nullptr) << path;
    return o ? engine::CanvasLayout::screenRectOf(*o, engine_->input().screenSize()) : Rect{};
  }
  // Takes a world object's position to screen pixels, the same measure rectOf() uses, so balls and
  // pots can be compared with buttons and bars. Both have y growing downwards. The object must
  // exist.
  Vec2 screenOf(engine::GameObject* o) {
    return engine::Camera::main(*engine_)->worldToScreen(o->position().xy(), engine_->input().screenSize());
  }
  // Asks for a point a player could really press, so a hidden or covered button fails with the
  // reason in the message. The failure ends only this helper, not the test.
  void tap(const std::string& path) {
    std::string why;
    auto p = TapPointOf(*engine_, path, why);
    ASSERT_TRUE(p) << path << ": " << why;
    runner_->tap(*p);
    runner_->runFrames(3);
  }
  // Gives up after 1800 frames, half a minute of play at 60 frames a second, and then names what
  // was still busy. The result is returned so that a caller can stop on it.
  bool idle() {
    std::string busy;
    bool ok = RunUntilScreenIdle(*runner_, 60 * 30, busy);
    EXPECT_TRUE(ok) << "still busy with " << busy;
    return ok;
  }

  // Members are destroyed in reverse order, so the runner, declared last, goes before the engine
  // it refers to.
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<engine::HeadlessRunner> runner_;
};

// Covers phone and tablet shapes, and one phone without ads, where the banner takes no height and
// the whole screen is free.
TEST_F(GameScreen, TheWorldViewAndTheBoostBarSitAboveTheBanner) {
  const struct {
    Vec2 screen;
    bool noAds;
  } cases[] = {{{1080, 1920}, false}, {{540, 960}, false},  {{1080, 2340}, false}, {{1080, 1920}, true},
               {{1536, 2048}, false}, {{768, 1024}, false}, {{1080, 1620}, false}};
  for (const auto& c : cases) {
    const std::string name = std::to_string(int(c.screen.x)) + "x" + std::to_string(int(c.screen.y)) +
                             (c.noAds ? " without ads" : "");
    open(30, c.screen, c.noAds);
    ASSERT_TRUE(WaitForBoard(*runner_)) << name;
    AdManager* ads = AdManager::Existing();
    ASSERT_NE(ads, nullptr) << name;
    const float banner = ads->BannerPixelHeight();
    EXPECT_EQ(banner > 0, !c.noAds) << name;
    // The y at which the banner begins: on a screen 1920 high, a banner of 150 pixels would leave
    // 1770. Without a banner it is the screen's full height.
    const float free = c.screen.y - banner;

    Rect view = engine::Camera::main(*engine_)->screenRect(c.screen);
    // Half a pixel of slack absorbs the rounding between canvas, camera and screen.
    EXPECT_NEAR(view.y + view.h, free, 0.5f) << name << ": the world view ends where the banner starts";
    for (const char* path : {"boxCatapult", "boxSecond", "ShuiPingPot/Pot0", "ShuiPingPot/Pot2", "Main Camera/Change"}) {
      engine::GameObject* o = at(path);
      ASSERT_NE(o, nullptr) << path;
      // It is the object's centre that has to lie above the banner, not its whole picture.
      EXPECT_LT(screenOf(o).y, free) << name << ": " << path;
    }
    int slots = 0;
    for (auto& slot : at("Canvas/BottomBar/BoostBar")->children()) {
      // Hidden slots are passed over; their place does not matter to the player.
      if (!slot->activeInHierarchy()) continue;
      ++slots;
      Rect r = engine::CanvasLayout::screenRectOf(*slot, c.screen);
      EXPECT_LE(r.y + r.h, free + 0.5f) << name << ": " << slot->name();
    }
    // Without this count the loop would pass with no slot shown at all.
    EXPECT_GT(slots, 0) << name;
  }
}

// Every screen shape shows the whole play field: level 1's top row below the top bar, the launcher,
// the next ball, the swap button and the pots above the banner, all inside the screen's sides; and
// the combo meter hidden until it slides in over the field; the buttons on the top bar stay on it and
// apart (the screen's sides lie past the bar on a tablet).
TEST_F(GameScreen, ThePlayFieldStaysInViewAndClearOfTheBarsOnEveryScreenShape) {
  for (Vec2 screen : {Vec2{1536, 2048}, Vec2{768, 1024}, Vec2{1080, 1620}, Vec2{1080, 1920}, Vec2{1080, 2340}, Vec2{540, 960}}) {
    const std::string name = std::to_string(int(screen.x)) + "x" + std::to_string(int(screen.y));
    open(1, screen);
    ASSERT_TRUE(WaitForBoard(*runner_)) << name;
    // The lowest y still free of the banner; the launcher and the pots are held to it below.
    const float free = screen.y - AdManager::Existing()->BannerPixelHeight();
    const Rect bar = rectOf("Canvas/TopBar");
    const float barBottom = bar.y + bar.h;
    // Turns world units into pixels. Half of ballradius is what serves as the radius here: if that
    // half were 0.3 units and a pixel 0.01 units, the ball would reach 30 pixels from its centre.
    const float radius = BallCreator::ballradius / 2 / engine::Camera::main(*engine_)->unitsPerPixel(screen);
    int topRow = 0;
    for (auto& cell : BallCreator::_board[0]) {
      engine::GameObject* o = cell.get();
      // Cells can be empty or hold a ball that is switched off; neither is seen.
      if (!o || !o->activeInHierarchy()) continue;
      ++topRow;
      const Vec2 p = screenOf(o);
      // The ball's upper edge counts, not its centre: y grows downwards, so centre minus radius
      // must not be less than the bar's bottom.
      EXPECT_GE(p.y - radius, barBottom - 0.5f) << name << ": a top-row ball under the top bar";
      EXPECT_TRUE(p.x - radius >= 0 && p.x + radius <= screen.x) << name << ": a top-row ball off the side, x " << p.x;
    }
    // The full row has 11 balls. A lower count would mean that the checks above ran on only part
    // of it, or on nothing.
    EXPECT_EQ(topRow, 11) << name;
    for (const char* path : {"boxCatapult", "boxSecond", "Main Camera/Change", "ShuiPingPot/Pot0", "ShuiPingPot/Pot1", "ShuiPingPot/Pot2"}) {
      const Vec2 p = screenOf(at(path));
      EXPECT_TRUE(p.x > 0 && p.x < screen.x && p.y > barBottom && p.y < free) << name << ": " << path << " at " << p.x << "," << p.y;
    }
    // The combo meter waits past the screen's left edge and slides in over the play field.
    ASSERT_NE(BoostProgress::Instance, nullptr) << name;
    EXPECT_LT(screenOf(BoostProgress::Instance->gameObject()).x, 0) << name << ": the combo meter shows while it waits";
    // The end of the slide is compared with the wall directly, with no conversion to pixels,
    // unlike the waiting position above.
    EXPECT_GT(BoostProgress::Instance->inpos.x, mainscript::Instance->leftWall) << name << ": the combo meter slides in past the wall";
    const char* onBar[] = {"Canvas/ScoreBar", "Canvas/BackButton", "Canvas/SettingsButton", "Canvas/TopBar/MovesPanel",
                           "Canvas/BottomBar/AddTenBall", "Canvas/TopBar/TargetPanel"};
    // Holds the rectangles already checked, in the order of onBar, so placed[k] belongs to
    // onBar[k]. Each new one is compared with those before it, which takes in each pair once: 15
    // pairs for the six entries.
    std::vector<Rect> placed;
    for (const char* path : onBar) {
      const Rect r = rectOf(path);
      EXPECT_TRUE(r.x >= bar.x - 0.5f && r.x + r.w <= bar.x + bar.w + 0.5f && r.y + r.h <= barBottom + 0.5f)
          << name << ": " << path << " off the top bar";
      for (size_t k = 0; k < placed.size(); ++k)
        EXPECT_FALSE(overlaps(r, placed[k])) << name << ": " << path << " covers " << onBar[k];
      // Added only after the comparison, or the rectangle would be found to overlap itself.
      placed.push_back(r);
    }
  }
}

// Looks at each ball in turn against both buttons, on two screens of the same shape but different
// size.
TEST_F(GameScreen, ThePauseAndSettingsButtonsLeaveTheBoardFree) {
  for (Vec2 screen : {Vec2{1080, 1920}, Vec2{540, 960}}) {
    open(30, screen);
    ASSERT_TRUE(WaitForBoard(*runner_));
    engine::Camera* cam = engine::Camera::main(*engine_);
    // The same step from world units to pixels as in the play field test; it depends on the screen
    // size, so it is worked out anew for each.
    const float radius = BallCreator::ballradius / 2 / cam->unitsPerPixel(screen);
    // Rows scrolled up under the top bar are hidden by it; the buttons must leave the rest free.
    Rect bar = rectOf("Canvas/TopBar");
    // Counts the pairs compared over both buttons, so the test cannot pass on a board with no
    // visible ball.
    int balls = 0;
    for (const char* button : {"Canvas/BackButton", "Canvas/SettingsButton"}) {
      Rect b = rectOf(button);
      for (auto& row : BallCreator::_board)
        for (auto& cell : row) {
          engine::GameObject* o = cell.get();
          if (!o || !o->activeInHierarchy()) continue;
          Vec2 p = screenOf(o);
          // A ball counts as hidden once its centre is above the bar's lower edge.
          if (p.y < bar.y + bar.h) continue;
          ++balls;
          // The ball is taken as the square around it: centre 100 and radius 30 cover 70 to 130.
          // The corners make this a little stricter than the round ball itself.
          EXPECT_FALSE(overlaps(b, {p.x - radius, p.y - radius, 2 * radius, 2 * radius}))
              << button << " covers the ball at " << p.x << "," << p.y << " on " << screen.x << "x" << screen.y;
        }
    }
    EXPECT_GT(balls, 0);
  }
}

TEST_F(GameScreen, TheBoostShopDimsThePauseAndSettingsButtons) {
  open(30, {540, 960});
  ASSERT_TRUE(WaitForBoard(*runner_));
  BoostShop::Show(*engine_, BoostType::BombBallBoost);
  ASSERT_TRUE(idle());
  for (const char* button : {"Canvas/BackButton", "Canvas/SettingsButton"}) {
    std::string why;
    // No tap point means something lies over the button. The next check makes sure that it is the
    // shop, and not the button being missing or hidden.
    EXPECT_FALSE(TapPointOf(*engine_, button, why)) << button << " takes a tap over the shop";
    EXPECT_NE(why.find("BoostShop"), std::string::npos) << why;
  }
}

TEST_F(GameScreen, TheTutorialPanelLeavesTheHelpPageFree) {
  const struct {
    int level;
    const char* dialog;
  } cases[] = {{1, "YinDaoPlay"}, {2, "YinDaoTarget"}, {5, "YinDaoWall"}};
  for (const auto& c : cases) {
    open(c.level);
    const std::string dialog = std::string("Canvas/") + c.dialog;
    // Waits for the dialog itself and not for an idle screen, for at most 1200 frames.
    ASSERT_TRUE(runner_->runUntil([&] { return shown(dialog); }, 60 * 20)) << dialog;
    // The help page has to be up at the same moment, or the two rectangles would say nothing about
    // what the player sees.
    ASSERT_TRUE(shown("Canvas/Tutorial/Page")) << c.level;
    Rect panel = rectOf(dialog + "/Panel"), page = rectOf("Canvas/Tutorial/Page/Image");
    EXPECT_FALSE(overlaps(panel, page)) << "level " << c.level;
    // y 0 is the top of the screen, so a panel moved up to make room must not leave by the top.
    EXPECT_GE(panel.y, 0) << "level " << c.level << ": the panel is on the screen";
  }
}

TEST_F(GameScreen, ScorePopupsDrawUnderADialogsDimLayer) {
  open(30);
  ASSERT_TRUE(WaitForBoard(*runner_));
  // The popup is put up first and the dialog after it, so both are there when the frame is built.
  // The number is an unusual one, so that its text can be told from others on the screen.
  mainscript::Instance->PopupScore(4321, {0, 0, 0});
  ASSERT_TRUE(ShowDialog(*engine_, "GameMenuDialog"));
  runner_->runFrames(2);
  Presentation pres;
  ASSERT_TRUE(pres.load(testsupport::assetsDir()));
  const Vec2 screen = engine_->input().screenSize();
  engine::DrawList list;
  list.screen = screen;
  // Builds one frame as a list of drawing commands with no window. Commands are drawn in list
  // order, so a later one covers an earlier one.
  pres.builder->build(*engine_, screen, list);
  // -1 stands for not found; both are asserted to be 0 or more before they are compared.
  int popup = -1, dim = -1;
  for (int i = 0; i < static_cast<int>(list.commands.size()); ++i) {
    const engine::DrawCommand& c = list.commands[i];
    // Keeps the last text with the number, while the next line keeps the first fill that covers
    // the whole screen. The comparison at the end is thus the strictest one: no drawing of the
    // number may come after the first dim layer.
    if (c.kind == engine::DrawKind::Text && c.text.find("4321") != std::string::npos) popup = i;
    if (c.kind == engine::DrawKind::Fill && c.size.x >= screen.x && c.size.y >= screen.y && dim < 0) dim = i;
  }
  ASSERT_GE(popup, 0) << "the number is drawn";
  ASSERT_GE(dim, 0) << "the dialog dims the screen";
  EXPECT_LT(popup, dim) << "the number is drawn before (under) the dim layer";
}

TEST_F(GameScreen, ScorePopupsAtOnePlaceStackAndNeighboursStayPut) {
  open(30, {540, 960});
  ASSERT_TRUE(WaitForBoard(*runner_));
  mainscript* m = mainscript::Instance;
  const float ball = 2 * BallCreator::ballradius;
  // Two pots paying at once, and two balls popping side by side.
  engine::GameObject* pots[] = {m->ShowFloatingNumber(m->popupScore, 300, {0, -4, 0}),
                                m->ShowFloatingNumber(m->popupScore, 300, {0.1f, -4, 0})};
  // Unlike the two pots, which are 0.1 apart, these lie far enough from each other that neither
  // number has to move.
  engine::GameObject* pops[] = {m->ShowFloatingNumber(m->popupScore, 10, {-ball, 2, 0}),
                                m->ShowFloatingNumber(m->popupScore, 10, {0, 2, 0})};
  const Vec2 screen = engine_->input().screenSize();
  auto box = [&](engine::GameObject* o) { return engine::CanvasLayout::screenRectOf(*o, screen); };
  // All four are checked before any box is measured, as box() uses its pointer at once.
  for (engine::GameObject* o : {pots[0], pots[1], pops[0], pops[1]}) ASSERT_NE(o, nullptr);
  const Rect a = box(pots[0]), b = box(pots[1]);
  // Above means a smaller y. The upper number may reach into the lower one by a fifth of its
  // height: if it is 50 high, only 40 of it must end by the lower one's top.
  EXPECT_LE(b.y + b.h * 0.8f, a.y + 0.5f) << "the second 300 stands above the first, not on it";
  EXPECT_FLOAT_EQ(box(pops[0]).y, box(pops[1]).y) << "numbers a ball apart keep their places";
}

TEST_F(GameScreen, ThePauseMenuHoldsTheLevelStillUntilItCloses) {
  open(30);
  ASSERT_TRUE(WaitForBoard(*runner_));
  // Read before the shot, so the check after landing shows that one move was spent and the pause
  // cost nothing more.
  const float moves = LevelData::LimitAmount();
  runner_->tap({540, 900});  // straight up
  // Long enough for the ball to leave the launcher, too short for it to land, so the pause catches
  // it in the air.
  runner_->runFrames(4);
  ASSERT_FALSE(BoardIdle()) << "the shot is on its way";
  tap("Canvas/BackButton");
  ASSERT_TRUE(shown("Canvas/GameMenuDialog"));
  const double gameTime = engine_->time().time;
  // Idle here means the screen wants the player's input, not that the board has settled: the ball
  // is still in flight.
  EXPECT_TRUE(idle()) << "a paused level waits for the player";
  runner_->runFrames(120);
  // An exact comparison is right, since a clock that stands still is not added to.
  EXPECT_EQ(engine_->time().time, gameTime) << "the level's clock stood still";
  EXPECT_FALSE(BoardIdle()) << "the ball still hangs where it was";

  // Settings opens over the pause; the back key closes it, then resumes.
  tap("Canvas/GameMenuDialog/Image/Settings");
  EXPECT_TRUE(shown("Canvas/MenuSettings"));
  runner_->back();
  runner_->runFrames(2);
  EXPECT_FALSE(shown("Canvas/MenuSettings"));
  EXPECT_TRUE(shown("Canvas/GameMenuDialog"));
  // Closing the settings must not start the clock, because the pause menu beneath still holds it.
  EXPECT_EQ(engine_->time().time, gameTime);
  runner_->back();
  runner_->runFrames(2);
  EXPECT_FALSE(shown("Canvas/GameMenuDialog"));
  EXPECT_GT(engine_->time().time, gameTime);
  ASSERT_TRUE(WaitForBoard(*runner_)) << "the shot lands once the level runs again";
  // The shot stopped in mid-air is charged once, not again when play goes on.
  EXPECT_EQ(LevelData::LimitAmount(), moves - 1);

  // Quitting from the pause: the curtain runs while the level stays still, and the map runs.
  tap("Canvas/BackButton");
  // Leaving takes three taps: Quit in the menu, then a yes to each of the two prompts.
  tap("Canvas/GameMenuDialog/Image/Quit");
  tap("Canvas/BackDialog/Image/Yes");
  tap("Canvas/LoseLifeDialog/Image/Yes");
  EXPECT_TRUE(idle());
  EXPECT_EQ(engine_->scenes().activeSceneName(), "map");
  // The pause held the clock, so the scale must be back at 1 or the map would open standing still.
  EXPECT_EQ(engine_->time().timeScale, 1);
}

TEST_F(GameScreen, EveryDialogThatStopsPlayHoldsAShotInFlightUntilTheLastCloses) {
  // Each case carries its own way to open the dialog, as a player would: two by buttons and one by
  // the back key.
  struct Case {
    const char* dialog;
    std::function<void()> show;
  };
  const Case cases[] = {
      {"GameMenuDialog", [&] { tap("Canvas/BackButton"); }},
      {"BackDialog", [&] { back(); }},
      {"MenuSettings", [&] { tap("Canvas/SettingsButton"); }},
  };
  open(30);
  ASSERT_TRUE(WaitForBoard(*runner_));
  // Fires straight up and checks the ball is on its way.
  auto fire = [&] {
    runner_->tap({540, 900});
    runner_->runFrames(4);
    return !BoardIdle();
  };
  // The level stands still for two seconds: its clock, its board and the ball in the air.
  auto heldFor120Frames = [&](const std::string& what) {
    const double gameTime = engine_->time().time;
    const uint64_t hash = BoardHash();
    runner_->runFrames(120);
    EXPECT_EQ(engine_->time().time, gameTime) << what;
    EXPECT_EQ(BoardHash(), hash) << what;
    EXPECT_FALSE(BoardIdle()) << what << ": the ball still hangs where it was";
  };
  for (const Case& c : cases) {
    const std::string path = std::string("Canvas/") + c.dialog;
    // Read on each pass, because the shot of the pass before has already used a move.
    const float moves = LevelData::LimitAmount();
    ASSERT_TRUE(fire()) << c.dialog;
    c.show();
    ASSERT_TRUE(shown(path)) << c.dialog;
    heldFor120Frames(c.dialog);
    back();
    EXPECT_FALSE(shown(path)) << c.dialog;
    ASSERT_TRUE(WaitForBoard(*runner_)) << c.dialog << ": the shot lands once the level runs again";
    EXPECT_EQ(LevelData::LimitAmount(), moves - 1) << c.dialog;
  }

  // The prompt over the pause menu: closing the prompt leaves the level held by the menu beneath.
  ASSERT_TRUE(fire());
  tap("Canvas/BackButton");
  tap("Canvas/GameMenuDialog/Image/Quit");
  ASSERT_TRUE(shown("Canvas/BackDialog"));
  // The back key closes only the prompt; a second one further down closes the menu and lets the
  // ball go on.
  back();
  EXPECT_FALSE(shown("Canvas/BackDialog"));
  ASSERT_TRUE(shown("Canvas/GameMenuDialog"));
  heldFor120Frames("the pause menu under the closed prompt");
  back();
  ASSERT_TRUE(WaitForBoard(*runner_));
  // "Leave level?" then the life it costs: the level stays held from one prompt to the next.
  ASSERT_TRUE(fire());
  back();
  tap("Canvas/BackDialog/Image/Yes");
  ASSERT_TRUE(shown("Canvas/LoseLifeDialog"));
  // The first prompt has closed and the second has opened by now, so a hold dropped in between
  // would show as a running clock or a landed ball.
  heldFor120Frames("the lose-a-life prompt");
  back();
  EXPECT_FALSE(shown("Canvas/LoseLifeDialog"));
  // One back key is enough to let the level run: the hold of the first prompt must not be left
  // behind.
  EXPECT_EQ(engine_->time().timeScale, 1);
  EXPECT_TRUE(WaitForBoard(*runner_));
}

TEST_F(GameScreen, IdleAfterAWinWaitsForTheResultDialogsCountIn) {
  open(30);
  ASSERT_TRUE(WaitForBoard(*runner_));
  // Score and win are set directly instead of being played for. The score goes first, so that the
  // dialog has a number above 0 to count up to.
  mainscript::score = 5000;
  GamePlay::setGameStatus(GameState::Win);
  ASSERT_TRUE(idle());
  ASSERT_TRUE(shown("Canvas/MenuComplete"));
  // Read once the screen is idle. Were idle to come too early, the text would still show a number
  // on the way to the score.
  auto* score = at("Canvas/MenuComplete/Image/Record/Score")->getComponent<engine::Text>();
  EXPECT_EQ(score->text, std::to_string(mainscript::score)) << "the score counted in";
  // Counts the stars that are visible and compares them with the number the level gave; the check
  // that follows rules out a match of 0 with 0.
  int stars = 0;
  for (int i = 1; i <= 3; ++i) stars += shown("Canvas/MenuComplete/Image/Stars/Star" + std::to_string(i)) ? 1 : 0;
  EXPECT_EQ(stars, mainscript::Instance->stars);
  EXPECT_GT(stars, 0);
  // The player can go on only once this button takes taps, so idle must not be reported before
  // that.
  EXPECT_TRUE(at("Canvas/MenuComplete/Image/Next")->getComponent<engine::Button>()->interactable);
}

TEST_F(GameScreen, TheBackKeyLeavesTheTopmostDialogByItsWayBack) {
  // Each dialog the game screen opens, alone over the level: the key closes it and opens nothing.
  const std::function<void(engine::Engine&)> openers[] = {
      [](engine::Engine& e) { ShowDialog(e, "BackDialog"); },
      [](engine::Engine& e) { ShowDialog(e, "LoseLifeDialog"); },
      [](engine::Engine& e) { ShowDialog(e, "GameMenuDialog"); },
      [](engine::Engine& e) { ShowDialog(e, "MenuSettings"); },
      [](engine::Engine& e) { ShowDialog(e, "GemsShop"); },
      [](engine::Engine& e) { ShowDialog(e, "LiveShop"); },
      [](engine::Engine& e) { ShowDialog(e, "BuyDone"); },
      [](engine::Engine& e) { BoostShop::Show(e, BoostType::BombBallBoost); },
  };
  // Runs parallel to openers: names[i] is the dialog that openers[i] shows. A new dialog goes into
  // both, at the same place.
  const char* names[] = {"BackDialog", "LoseLifeDialog", "GameMenuDialog", "MenuSettings",
                         "GemsShop",   "LiveShop",       "BuyDone",        "BoostShop"};
  open(30);
  ASSERT_TRUE(WaitForBoard(*runner_));
  for (size_t i = 0; i < std::size(names); ++i) {
    const std::string path = std::string("Canvas/") + names[i];
    openers[i](*engine_);
    ASSERT_TRUE(idle()) << names[i];
    ASSERT_TRUE(shown(path)) << names[i];
    back();
    EXPECT_FALSE(shown(path)) << names[i] << " stays open";
    // With no dialog to take it, the key would bring up the leave prompt, so the prompt's absence
    // shows that the key was used up by the dialog.
    EXPECT_FALSE(shown("Canvas/BackDialog")) << "the key went past " << names[i];
    EXPECT_EQ(engine_->scenes().activeSceneName(), "game") << names[i];
    // Several of these dialogs hold the clock while open; each has to let go of it on closing.
    EXPECT_EQ(engine_->time().timeScale, 1) << names[i];
    ASSERT_TRUE(idle()) << names[i];
  }
  // Two at once: the topmost goes first (the coin shop over the boost shop).
  BoostShop::Show(*engine_, BoostType::BombBallBoost);
  // Opened second, so it lies on top. The first back key must leave the boost shop alone.
  ShowDialog(*engine_, "GemsShop");
  back();
  EXPECT_FALSE(shown("Canvas/GemsShop"));
  EXPECT_TRUE(shown("Canvas/BoostShop"));
  back();
  EXPECT_FALSE(shown("Canvas/BoostShop"));
  // No dialog: the key asks before the level is left.
  ASSERT_TRUE(idle());
  back();
  EXPECT_TRUE(shown("Canvas/BackDialog"));

  // The map: its dialogs close, and only with none open does the key go home.
  openMap();
  // The daily calendar, the lucky wheel and the rate offer have their own ways out: the key does
  // nothing, even with the calendar under the wheel.
  struct MapDialog {
    const char* name;
    bool closes;
  };
  // Only the first entry names its type, and the list takes its type from that one. The order
  // matters too: the three that do not close stay open and pile up, so they come last.
  for (const MapDialog d : {MapDialog{"MenuPlay", true}, {"GemsShop", true}, {"MapMenuDialog", true},
                            {"DailyReawrd", false}, {"LuckyBonus", false}, {"RateDialog", false}}) {
    ShowDialog(*engine_, d.name);
    ASSERT_TRUE(idle()) << d.name;
    back();
    ASSERT_TRUE(idle()) << d.name;
    // Closed and shown are opposites: MenuPlay must be gone after the key, RateDialog must still
    // be there.
    EXPECT_EQ(shown(std::string("Canvas/") + d.name), !d.closes) << d.name;
    EXPECT_EQ(engine_->scenes().activeSceneName(), "map") << d.name;
  }
  // These three ignore the back key, so they are switched off directly; otherwise the key below
  // would still have no effect.
  for (const char* name : {"RateDialog", "LuckyBonus", "DailyReawrd"}) SetActiveAt(*engine_, std::string("Canvas/") + name, false);
  ASSERT_TRUE(idle());
  back();
  ASSERT_TRUE(idle());
  EXPECT_EQ(engine_->scenes().activeSceneName(), "menu");
}

TEST_F(GameScreen, IdleWaitsForFadesAndCallsAHeldBoardUnderTheBoostShopIdle) {
  open(30);
  ASSERT_TRUE(WaitForBoard(*runner_));
  // The boost shop holds the play (the state says Pause): the screen waits for the player.
  BoostShop::Show(*engine_, BoostType::BombBallBoost);
  // The state is Pause and yet the screen counts as idle, since nothing will move until the player
  // does something.
  EXPECT_EQ(GamePlay::GameStatus(), GameState::Pause);
  EXPECT_TRUE(idle());
  tap("Canvas/BoostShop/Close");
  ASSERT_TRUE(idle());
  // The pause menu's title fades in: idle comes once it is fully there.
  ShowDialog(*engine_, "GameMenuDialog");
  // A single frame starts the fade without finishing it, so the check on Fading() proves that idle
  // has something to wait for.
  runner_->runFrames(1);
  auto* fade = at("Canvas/GameMenuDialog/Image/Title")->getComponent<VantorUIFadeOutNIn>();
  ASSERT_NE(fade, nullptr);
  EXPECT_TRUE(fade->Fading());
  ASSERT_TRUE(idle());
  // Full opacity at the moment idle returns shows that the wait lasted to the end of the fade.
  EXPECT_FLOAT_EQ(at("Canvas/GameMenuDialog/Image/Title")->getComponent<engine::Text>()->color.a, 1.0f);
}

// Each target is worded twice, once as a goal and once as a loss, so the table holds both texts
// for each level.
TEST_F(GameScreen, ThePreLevelAndLostDialogsNameTheLevelsTarget) {
  const struct {
    int level;
    const char* goal;  // the pre-level dialog on the map
    const char* lost;  // the lost dialog
  } cases[] = {
      {1, "Clear Top for Collecting Blink Stars", "Clear top for collecting 6 blink stars"},
      {12, "Rescue the Big Cherry Monster", "Rescue the Big Cherry Monster"},
      {13, "Save all the baby pandas!", "You failed to save all the baby pandas!"},
      {6, "Collect all the bamboos!", "You failed to collect all the bamboos!"},
      {20, "Defeat the wolf to save the baby pandas!", "You failed to defeat the wolf!"},
  };
  // Uses the object and its text unchecked, so the tests assert first that a description is shown.
  const auto text = [&](const char* path) { return at(path)->getComponent<engine::Text>()->text; };
  openMap();
  for (const auto& c : cases) {
    // Opens the pre-level dialog for the given level directly, with no tap on the map's level
    // button.
    InitScript::Instance->PopupLevelPlayDialog(c.level);
    ASSERT_TRUE(idle()) << c.level;
    ASSERT_TRUE(shown("Canvas/MenuPlay/Image/TargetDescription")) << c.level;
    EXPECT_EQ(text("Canvas/MenuPlay/Image/TargetDescription"), c.goal) << c.level;
    EXPECT_EQ(text("Canvas/MenuPlay/Image/Boosts/AimLineBoost/Num/Count"), "0") << "the map counts none as 0";
    // The dialog is closed before the next level's is opened, so each pass reads a newly opened
    // one.
    tap("Canvas/MenuPlay/Image/Close");
    ASSERT_TRUE(idle()) << c.level;
  }
  // A loop of its own, because open() replaces the engine and with it the map that the first loop
  // works on.
  for (const auto& c : cases) {
    open(c.level);
    ASSERT_TRUE(WaitForBoard(*runner_)) << c.level;
    // Brings up the lost dialog directly; the level does not have to be played and lost for its
    // text.
    AnimationManager::ShowGameFailed(*engine_);
    ASSERT_TRUE(idle()) << c.level;
    ASSERT_TRUE(shown("Canvas/MenuGameOver/Image/TargetDescriptionOver")) << c.level;
    EXPECT_EQ(text("Canvas/MenuGameOver/Image/TargetDescriptionOver"), c.lost) << c.level;
  }
}

}  // namespace
