// The game screen as a player sees it, headless in process: what the ad banner leaves free, the
// buttons over the board, the tutorial panel beside the help page, the pause menu holding the
// level still, and the win dialog's count-in before the screen waits for the player.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/HeadlessShots.h"
#include "app/Presentation.h"
#include "app/ScreenIdle.h"
#include "app/ScriptTarget.h"
#include "board/BallCreator.h"
#include "engine/core/Engine.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasLayout.h"
#include "engine/ui/Text.h"
#include "level/LevelData.h"
#include "play/GameObjects.h"
#include "play/GamePlay.h"
#include "play/mainscript.h"
#include "services/ads/AdManager.h"
#include "ui/Dialogs.h"

#include "GameScreenTestSupport.h"

namespace {

using engine::Rect;
using engine::Vec2;

bool overlaps(const Rect& a, const Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

class GameScreen : public ::testing::Test {
 protected:
  void open(int level, Vec2 screen = {1080, 1920}, bool noAds = false) {
    runner_.reset();
    engine_ = std::make_unique<engine::Engine>();
    runner_ = std::make_unique<engine::HeadlessRunner>(*engine_, screen);
    testsupport::openGame(*engine_, level, std::nullopt, [&] {
      engine::Prefs::global().setInt("Lauched", 1);
      if (noAds) engine::Prefs::global().setInt("noads", 1);
    });
  }
  engine::GameObject* at(const std::string& path) { return FindAny(*engine_, path); }
  bool shown(const std::string& path) {
    engine::GameObject* o = at(path);
    return o && o->activeInHierarchy();
  }
  Rect rectOf(const std::string& path) {
    engine::GameObject* o = at(path);
    EXPECT_NE(o, nullptr) << path;
    return o ? engine::CanvasLayout::screenRectOf(*o, engine_->input().screenSize()) : Rect{};
  }
  Vec2 screenOf(engine::GameObject* o) {
    return engine::Camera::main(*engine_)->worldToScreen(o->position().xy(), engine_->input().screenSize());
  }
  void tap(const std::string& path) {
    std::string why;
    auto p = TapPointOf(*engine_, path, why);
    ASSERT_TRUE(p) << path << ": " << why;
    runner_->tap(*p);
    runner_->runFrames(3);
  }
  bool idle() {
    std::string busy;
    bool ok = RunUntilScreenIdle(*runner_, 60 * 30, busy);
    EXPECT_TRUE(ok) << "still busy with " << busy;
    return ok;
  }

  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<engine::HeadlessRunner> runner_;
};

TEST_F(GameScreen, TheWorldViewAndTheBoostBarSitAboveTheBanner) {
  const struct {
    Vec2 screen;
    bool noAds;
  } cases[] = {{{1080, 1920}, false}, {{540, 960}, false}, {{1080, 2340}, false}, {{1080, 1920}, true}};
  for (const auto& c : cases) {
    const std::string name = std::to_string(int(c.screen.x)) + "x" + std::to_string(int(c.screen.y)) +
                             (c.noAds ? " without ads" : "");
    open(30, c.screen, c.noAds);
    ASSERT_TRUE(WaitForBoard(*runner_)) << name;
    AdManager* ads = AdManager::Existing();
    ASSERT_NE(ads, nullptr) << name;
    const float banner = ads->BannerPixelHeight();
    EXPECT_EQ(banner > 0, !c.noAds) << name;
    const float free = c.screen.y - banner;

    Rect view = engine::Camera::main(*engine_)->screenRect(c.screen);
    EXPECT_NEAR(view.y + view.h, free, 0.5f) << name << ": the world view ends where the banner starts";
    for (const char* path : {"boxCatapult", "boxSecond", "ShuiPingPot/Pot0", "ShuiPingPot/Pot2", "Main Camera/Change"}) {
      engine::GameObject* o = at(path);
      ASSERT_NE(o, nullptr) << path;
      EXPECT_LT(screenOf(o).y, free) << name << ": " << path;
    }
    int slots = 0;
    for (auto& slot : at("Canvas/BottomBar/BoostBar")->children()) {
      if (!slot->activeInHierarchy()) continue;
      ++slots;
      Rect r = engine::CanvasLayout::screenRectOf(*slot, c.screen);
      EXPECT_LE(r.y + r.h, free + 0.5f) << name << ": " << slot->name();
    }
    EXPECT_GT(slots, 0) << name;
  }
}

TEST_F(GameScreen, ThePauseAndSettingsButtonsLeaveTheBoardFree) {
  for (Vec2 screen : {Vec2{1080, 1920}, Vec2{540, 960}}) {
    open(30, screen);
    ASSERT_TRUE(WaitForBoard(*runner_));
    engine::Camera* cam = engine::Camera::main(*engine_);
    const float radius = BallCreator::ballradius / 2 / cam->unitsPerPixel(screen);
    // Rows scrolled up under the top bar are hidden by it; the buttons must leave the rest free.
    Rect bar = rectOf("Canvas/TopBar");
    int balls = 0;
    for (const char* button : {"Canvas/BackButton", "Canvas/SettingsButton"}) {
      Rect b = rectOf(button);
      for (auto& row : BallCreator::_board)
        for (auto& cell : row) {
          engine::GameObject* o = cell.get();
          if (!o || !o->activeInHierarchy()) continue;
          Vec2 p = screenOf(o);
          if (p.y < bar.y + bar.h) continue;
          ++balls;
          EXPECT_FALSE(overlaps(b, {p.x - radius, p.y - radius, 2 * radius, 2 * radius}))
              << button << " covers the ball at " << p.x << "," << p.y << " on " << screen.x << "x" << screen.y;
        }
    }
    EXPECT_GT(balls, 0);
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
    ASSERT_TRUE(runner_->runUntil([&] { return shown(dialog); }, 60 * 20)) << dialog;
    ASSERT_TRUE(shown("Canvas/Tutorial/Page")) << c.level;
    Rect panel = rectOf(dialog + "/Panel"), page = rectOf("Canvas/Tutorial/Page/Image");
    EXPECT_FALSE(overlaps(panel, page)) << "level " << c.level;
    EXPECT_GE(panel.y, 0) << "level " << c.level << ": the panel is on the screen";
  }
}

TEST_F(GameScreen, ScorePopupsDrawUnderADialogsDimLayer) {
  open(30);
  ASSERT_TRUE(WaitForBoard(*runner_));
  mainscript::Instance->PopupScore(4321, {0, 0, 0});
  ASSERT_TRUE(ShowDialog(*engine_, "GameMenuDialog"));
  runner_->runFrames(2);
  Presentation pres;
  ASSERT_TRUE(pres.load(testsupport::assetsDir()));
  const Vec2 screen = engine_->input().screenSize();
  engine::DrawList list;
  list.screen = screen;
  pres.builder->build(*engine_, screen, list);
  int popup = -1, dim = -1;
  for (int i = 0; i < static_cast<int>(list.commands.size()); ++i) {
    const engine::DrawCommand& c = list.commands[i];
    if (c.kind == engine::DrawKind::Text && c.text.find("4321") != std::string::npos) popup = i;
    if (c.kind == engine::DrawKind::Fill && c.size.x >= screen.x && c.size.y >= screen.y && dim < 0) dim = i;
  }
  ASSERT_GE(popup, 0) << "the number is drawn";
  ASSERT_GE(dim, 0) << "the dialog dims the screen";
  EXPECT_LT(popup, dim) << "the number is drawn before (under) the dim layer";
}

TEST_F(GameScreen, ThePauseMenuHoldsTheLevelStillUntilItCloses) {
  open(30);
  ASSERT_TRUE(WaitForBoard(*runner_));
  const float moves = LevelData::LimitAmount();
  runner_->tap({540, 900});  // straight up
  runner_->runFrames(4);
  ASSERT_FALSE(BoardIdle()) << "the shot is on its way";
  tap("Canvas/BackButton");
  ASSERT_TRUE(shown("Canvas/GameMenuDialog"));
  const double gameTime = engine_->time().time;
  EXPECT_TRUE(idle()) << "a paused level waits for the player";
  runner_->runFrames(120);
  EXPECT_EQ(engine_->time().time, gameTime) << "the level's clock stood still";
  EXPECT_FALSE(BoardIdle()) << "the ball still hangs where it was";

  // Settings opens over the pause; the back key closes it, then resumes.
  tap("Canvas/GameMenuDialog/Image/Settings");
  EXPECT_TRUE(shown("Canvas/MenuSettings"));
  runner_->back();
  runner_->runFrames(2);
  EXPECT_FALSE(shown("Canvas/MenuSettings"));
  EXPECT_TRUE(shown("Canvas/GameMenuDialog"));
  EXPECT_EQ(engine_->time().time, gameTime);
  runner_->back();
  runner_->runFrames(2);
  EXPECT_FALSE(shown("Canvas/GameMenuDialog"));
  EXPECT_GT(engine_->time().time, gameTime);
  ASSERT_TRUE(WaitForBoard(*runner_)) << "the shot lands once the level runs again";
  EXPECT_EQ(LevelData::LimitAmount(), moves - 1);

  // Quitting from the pause: the curtain runs while the level stays still, and the map runs.
  tap("Canvas/BackButton");
  tap("Canvas/GameMenuDialog/Image/Quit");
  tap("Canvas/BackDialog/Image/Yes");
  tap("Canvas/LoseLifeDialog/Image/Yes");
  EXPECT_TRUE(idle());
  EXPECT_EQ(engine_->scenes().activeSceneName(), "map");
  EXPECT_EQ(engine_->time().timeScale, 1);
}

TEST_F(GameScreen, IdleAfterAWinWaitsForTheResultDialogsCountIn) {
  open(30);
  ASSERT_TRUE(WaitForBoard(*runner_));
  mainscript::score = 5000;
  GamePlay::setGameStatus(GameState::Win);
  ASSERT_TRUE(idle());
  ASSERT_TRUE(shown("Canvas/MenuComplete"));
  auto* score = at("Canvas/MenuComplete/Image/Record/Score")->getComponent<engine::Text>();
  EXPECT_EQ(score->text, std::to_string(mainscript::score)) << "the score counted in";
  int stars = 0;
  for (int i = 1; i <= 3; ++i) stars += shown("Canvas/MenuComplete/Image/Stars/Star" + std::to_string(i)) ? 1 : 0;
  EXPECT_EQ(stars, mainscript::Instance->stars);
  EXPECT_GT(stars, 0);
  EXPECT_TRUE(at("Canvas/MenuComplete/Image/Next")->getComponent<engine::Button>()->interactable);
}

}  // namespace
