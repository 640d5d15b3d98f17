// Boosts on the real game screen headless, every step through taps on the screen: spending each
// boost once and the refusals, buying in the boost shop (never more coins than owned), the slot
// locks by level, and the combo meter paying a power ball from level 16.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "app/HeadlessShots.h"
#include "app/ScriptTarget.h"
#include "ball/ball.h"
#include "board/BallCreator.h"
#include "board/Grid.h"
#include "economy/InitScript.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasLayout.h"
#include "engine/ui/Text.h"
#include "level/BallColor.h"
#include "level/LevelData.h"
#include "play/GamePlay.h"
#include "play/GameObjects.h"
#include "play/PlayServices.h"
#include "play/boosts/BoostProgress.h"
#include "play/boosts/BoostState.h"
#include "play/boosts/BottomBar.h"
#include "play/mainscript.h"
#include "ui/bonus/BuyDone.h"

#include "GameScreenTestSupport.h"

namespace {

constexpr int R = 3, G = 2, Bl = 1, Y = 5;

// Two rows of plain balls and a baby to free; `offered` is the level's BOOSTS line.
std::string board(const std::string& offered = "1/1/1/1/1/1") {
  std::vector<std::vector<int>> rows = {{Bl, Bl, G, G, R, R, Y, Y, Bl, Bl, 0}, {R, R, Y, Y, Bl, Bl, G, G, R, R}};
  rows[0][10] = static_cast<int>(BallColor::animal);  // the level's target: it is not won at once
  std::string t = testsupport::levelText(2, 30, rows);
  size_t at = t.find("BOOSTS 1/1/1/1/1/1");
  return t.replace(at, 18, "BOOSTS " + offered);
}

const char* kSlot[] = {"AimLineBoost", "SwitchBallsBoost", "ColorBallBoost", "BombBallBoost", "LineBallBoost", "UpBallBoost"};

class BoostBar : public ::testing::Test {
 protected:
  void TearDown() override { mainscript::launcherColors.clear(); BallCreator::levelTextOverride.reset(); }
  engine::GameObject* shop() { return FindAny(*engine_, "Canvas/BoostShop"); }

  // The game screen on the level with the coins and owned boosts given (key: the kind's name).
  void open(int level, const std::string& offered, int coins, std::map<std::string, int> owned = {}) {
    mainscript::launcherColors = {Bl, G, R, Y, Bl, G, R, Y};
    runner_.reset();
    engine_ = std::make_unique<engine::Engine>();
    runner_ = std::make_unique<engine::HeadlessRunner>(*engine_);
    testsupport::openGame(*engine_, level, board(offered), [&] {
      engine::Prefs& p = engine::Prefs::global();
      p.setInt("Lauched", 1);
      p.setInt("Gems", coins);
      p.setInt("Lifes", 5);
      for (auto& [k, v] : owned) p.setInt(k, v);
    });
    ASSERT_TRUE(WaitForBoard(*runner_));
    runner_->runFrames(2);
  }
  void tap(const std::string& path) {
    std::string why;
    auto at = TapPointOf(*engine_, path, why);
    ASSERT_TRUE(at) << path << ": " << why;
    runner_->tap(*at);
    runner_->runFrames(3);
  }
  // The result panel shows, filled for what was just bought, with the double-by-video layout.
  void expectPanel(BoostType kind, int count) {
    engine::GameObject* panel = FindAny(*engine_, "Canvas/BuyDone");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->activeSelf());
    auto* done = panel->getComponent<BuyDone>();
    ASSERT_NE(done, nullptr);
    EXPECT_EQ(done->doubleBoostType, kind);
    EXPECT_EQ(done->doubleCount, count);
    EXPECT_EQ(done->btnType, 1);
    ASSERT_NE(done->DoubleAdObject, nullptr);
    EXPECT_TRUE(done->DoubleAdObject->activeSelf());
  }
  void tapSlot(int kind) { tap(std::string("Canvas/BottomBar/BoostBar/") + kSlot[kind] + "/Button"); }
  // The combo counts a run of popping shots reports, as the shot resolution sends them, a shot apart.
  void popsInARow(int shots) {
    for (int c = 0; c < shots; ++c) {
      PlayServices::Instance().setBoostCombo(c);
      runner_->runFrames(40);
    }
  }
  static int owned(const char* key) { return engine::Prefs::global().getInt(key, 0); }
  static BallColor launcher() {
    Grid* slot = mainscript::SlotOf(mainscript::Instance->boxCatapult);
    engine::GameObject* o = slot ? slot->Busy() : nullptr;
    return o ? o->getComponent<ball>()->ball_color : BallColor::none;
  }
  BoostState* slotState(int kind) {
    engine::GameObject* o = engine_->find(std::string("Canvas/BottomBar/BoostBar/") + kSlot[kind]);
    return o && o->activeSelf() ? o->getComponent<BoostState>() : nullptr;
  }

  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<engine::HeadlessRunner> runner_;
};

TEST_F(BoostBar, EachLevelWideBoostIsSpentOnceAndRefusedWhenAlreadyOn) {
  open(14, "1/1/1/1/0/0", 0, {{"AimBoost", 2}, {"SwitchBallsBoost", 2}, {"ColorBallBoost", 2}, {"BombBallBoost", 2}});
  const float moves = LevelData::LimitAmount();
  tapSlot(0);
  EXPECT_TRUE(mainscript::aimstrongflag);
  EXPECT_EQ(owned("AimBoost"), 1);
  EXPECT_TRUE(InitScript::Instance->BoostActivated);
  tapSlot(0);  // a second aim boost in one level costs nothing
  EXPECT_EQ(owned("AimBoost"), 1);

  tapSlot(1);
  runner_->runFrames(30);
  EXPECT_TRUE(BallCreator::switch3);
  EXPECT_NE(mainscript::Instance->LauncherKinds()[2], 0);
  EXPECT_EQ(owned("SwitchBallsBoost"), 1);
  tapSlot(1);
  EXPECT_EQ(owned("SwitchBallsBoost"), 1);

  tapSlot(2);
  EXPECT_EQ(launcher(), BallColor::color);
  EXPECT_EQ(owned("ColorBallBoost"), 1);
  tapSlot(2);  // the same ball twice: one spent
  tapSlot(3);  // a bomb on a colour ball: nothing spent
  EXPECT_EQ(owned("ColorBallBoost"), 1);
  EXPECT_EQ(owned("BombBallBoost"), 2);
  EXPECT_EQ(launcher(), BallColor::color);
  EXPECT_EQ(LevelData::LimitAmount(), moves);  // no tap on the bar fired a ball

  FireShot(*runner_, 0);
  EXPECT_FALSE(InitScript::Instance->BoostActivated);  // the shot used the boost up
  EXPECT_TRUE(mainscript::aimstrongflag);               // the aim line stays for the level
  ASSERT_TRUE(WaitForBoard(*runner_));
  tapSlot(3);
  EXPECT_EQ(launcher(), BallColor::bomb);
  EXPECT_EQ(owned("BombBallBoost"), 1);
}

TEST_F(BoostBar, LineAndUpRecolourTheLauncherBallOnlyWhenItIsPlainAndShakeOtherwise) {
  open(14, "1/1/1/1/1/1", 0, {{"LineBallBoost", 1}, {"UpBallBoost", 1}});
  tapSlot(4);
  EXPECT_EQ(launcher(), BallColor::line);
  tapSlot(5);
  EXPECT_EQ(launcher(), BallColor::line);
  EXPECT_EQ(owned("UpBallBoost"), 1);
  engine::GameObject* up = FindAny(*engine_, "Canvas/BottomBar/BoostBar/UpBallBoost");
  EXPECT_TRUE(engine_->tweens().isTweening(up)) << "the refused boost's button shakes";
  runner_->runFrames(30);
  EXPECT_FALSE(engine_->tweens().isTweening(up));
  EXPECT_FLOAT_EQ(up->localRotation(), 0) << "and comes to rest upright";
  FireShot(*runner_, 0);
  ASSERT_TRUE(WaitForBoard(*runner_));
  tapSlot(5);
  EXPECT_EQ(launcher(), BallColor::up);
  EXPECT_EQ(owned("LineBallBoost"), 0);
  EXPECT_EQ(owned("UpBallBoost"), 0);
}

TEST_F(BoostBar, TheShopSellsFiveMovesForItsPriceAndNeverMoreCoinsThanOwned) {
  open(14, "1/1/1/1/0/0", 8);
  const float moves = LevelData::LimitAmount();
  tap("Canvas/BottomBar/AddTenBall");
  EXPECT_TRUE(shop()->activeSelf());
  EXPECT_EQ(GamePlay::GameStatus(), GameState::Pause);
  EXPECT_FALSE(FindAny(*engine_, "Canvas/BoostShop/rightitem")->activeSelf());  // moves come five at a time
  tap("Canvas/BoostShop/leftitem");  // 9 coins asked, 8 owned: the coin shop opens, nothing charged
  EXPECT_EQ(InitScript::Gems, 8);
  EXPECT_EQ(LevelData::LimitAmount(), moves);
  EXPECT_TRUE(FindAny(*engine_, "Canvas/GemsShop")->activeSelf());
  tap("Canvas/GemsShop/Image/Close");
  runner_->runFrames(30);
  EXPECT_TRUE(shop()->activeSelf());

  InitScript::Instance->AddGemsWithoutPanel(1);
  tap("Canvas/BoostShop/leftitem");
  EXPECT_EQ(InitScript::Gems, 0);
  EXPECT_EQ(LevelData::LimitAmount(), moves + 5);
  EXPECT_EQ(owned("AddBallsBoost"), 0);
  EXPECT_FALSE(shop()->activeSelf());
  engine::GameObject* plus5 = FindAny(*engine_, "Main Camera/Change/Moves");
  ASSERT_NE(plus5, nullptr);
  EXPECT_TRUE(plus5->activeSelf()) << "the move counter shows the +5";
  expectPanel(BoostType::AddBallsBoost, 5);
  tap("Canvas/BuyDone/Image/Close");
  runner_->runFrames(40);
  EXPECT_EQ(GamePlay::GameStatus(), GameState::Playing);
  runner_->runFrames(40);
  EXPECT_FALSE(plus5->activeSelf()) << "the +5 fades and goes";

  // With none owned a slot opens the shop on its kind; three bought for the price of three.
  InitScript::Instance->AddGemsWithoutPanel(30);
  tapSlot(3);
  EXPECT_TRUE(shop()->activeSelf());
  tap("Canvas/BoostShop/rightitem");
  EXPECT_EQ(InitScript::Gems, 0);
  EXPECT_EQ(owned("BombBallBoost"), 3);
  expectPanel(BoostType::BombBallBoost, 3);  // filled afresh, not the moves of the last purchase
}

TEST_F(BoostBar, ATapOnASlotUnderTheGameMenuSpendsNothingAndFiresNoBall) {
  open(14, "1/1/1/1/0/0", 0, {{"BombBallBoost", 2}});
  const float moves = LevelData::LimitAmount();
  std::string why;
  auto slot = TapPointOf(*engine_, "Canvas/BottomBar/BoostBar/BombBallBoost/Button", why);
  ASSERT_TRUE(slot) << why;
  tap("Canvas/BackButton");
  ASSERT_TRUE(FindAny(*engine_, "Canvas/GameMenuDialog")->activeSelf());
  runner_->tap(*slot);
  runner_->runFrames(30);
  EXPECT_EQ(owned("BombBallBoost"), 2);
  EXPECT_NE(launcher(), BallColor::bomb);
  EXPECT_EQ(LevelData::LimitAmount(), moves) << "the tap on the menu fired no ball";
  tap("Canvas/GameMenuDialog/Image/Resume");
  runner_->runFrames(30);
  runner_->tap(*slot);
  runner_->runFrames(3);
  EXPECT_EQ(owned("BombBallBoost"), 1);
  EXPECT_EQ(launcher(), BallColor::bomb);
  EXPECT_EQ(LevelData::LimitAmount(), moves);
  // Called while the finger is on another element, the slot spends nothing either.
  auto* bar = FindAny(*engine_, "Canvas/BottomBar")->getComponent<BottomBar>();
  FireShot(*runner_, 0);
  ASSERT_TRUE(WaitForBoard(*runner_));
  runner_->tap(engine::CanvasLayout::screenRectOf(*FindAny(*engine_, "Canvas/TopBar"), engine_->input().screenSize()).center());
  ASSERT_TRUE(engine_->input().pointerUp());
  bar->Boost("BombBallBoost");
  EXPECT_EQ(owned("BombBallBoost"), 1);
}

TEST_F(BoostBar, SlotsOpenOneByOneFromLevelEight) {
  const std::map<int, std::string> open_by_level = {
      {7, "LLLLLL"}, {8, "OLLLLL"}, {10, "OOLLLL"}, {12, "OOOLLL"}, {14, "OOOOOO"}};
  for (auto& [level, want] : open_by_level) {
    open(level, "1/1/1/1/1/1", 0, {{"AimBoost", 1}, {"UpBallBoost", 1}});
    std::string got;
    for (int k = 0; k < 6; ++k) got += !slotState(k) ? '-' : slotState(k)->lockflag ? 'L' : 'O';
    EXPECT_EQ(got, want) << "level " << level;
    tapSlot(5);  // the up slot: spent only where it is open
    EXPECT_EQ(owned("UpBallBoost"), want[5] == 'O' ? 0 : 1) << "level " << level;
  }
  // An open slot's badge reads the count, or "+" with none left to spend.
  runner_->runFrames(2);
  auto badge = [&](int kind) {
    engine::GameObject* num = engine_->find(std::string("Canvas/BottomBar/BoostBar/") + kSlot[kind] + "/Num");
    auto* text = num ? num->getComponentInChildren<engine::Text>(true) : nullptr;
    return text ? text->text : "<no badge>";
  };
  EXPECT_EQ(badge(0), "1");
  EXPECT_EQ(badge(1), "+");
  EXPECT_EQ(badge(5), "+") << "the last up ball was spent";
}

TEST_F(BoostBar, TheBarShowsTheLevelsSlotsOrTheFourBasicOnes) {
  const struct {
    const char* offered;
    const char* shown;  // per kind: S shown, - hidden
  } cases[] = {
      {"1/1/1/1/1/1", "SSSSSS"}, {"1/1/1/1/0/0", "SSSS--"}, {"0/1/1/1/1/0", "-SSSS-"},
      {"1/0/1/0/1/1", "S-S-SS"}, {"0/0/0/0/1/1", "SSSS--"}, {"1/0/0/0/0/0", "SSSS--"},
  };
  for (const auto& c : cases) {
    open(14, c.offered, 0);
    std::string got;
    for (int k = 0; k < 6; ++k) got += slotState(k) ? 'S' : '-';
    EXPECT_EQ(got, c.shown) << c.offered;
  }
}

TEST_F(BoostBar, SixSlotsFitBesideTheLauncherOnPhoneAndTabletScreens) {
  for (engine::Vec2 screen : {engine::Vec2{540, 960}, engine::Vec2{1080, 1920}, engine::Vec2{1080, 2340}, engine::Vec2{1536, 2048}}) {
    open(14, "1/1/1/1/1/1", 0);
    runner_->setScreen(screen);
    runner_->runFrames(3);
    const std::string where = std::to_string(int(screen.x)) + "x" + std::to_string(int(screen.y));
    std::vector<engine::Rect> rects;
    for (int k = 0; k < 6; ++k) {
      ASSERT_NE(slotState(k), nullptr) << where;
      engine::Rect r = engine::CanvasLayout::screenRectOf(*engine_->find(std::string("Canvas/BottomBar/BoostBar/") + kSlot[k] + "/Button"), screen);
      EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= screen.x && r.y + r.h <= screen.y) << where << " " << kSlot[k];
      for (const engine::Rect& o : rects)
        EXPECT_FALSE(r.x < o.x + o.w && o.x < r.x + r.w && r.y < o.y + o.h && o.y < r.y + r.h)
            << where << " " << kSlot[k] << " overlaps its neighbour";
      rects.push_back(r);
    }
    // The launcher ball and the next one stay in the open: no slot reaches into either.
    const engine::Camera* cam = engine::Camera::main(*engine_);
    ASSERT_NE(cam, nullptr);
    const float radius = BallCreator::ballradius / 2 / cam->unitsPerPixel(screen);
    for (engine::GameObject* box : {mainscript::Instance->boxCatapult, mainscript::Instance->boxSecond}) {
      const engine::Vec2 c = cam->worldToScreen(box->position().xy(), screen);
      for (size_t k = 0; k < rects.size(); ++k) {
        const engine::Rect& r = rects[k];
        const float nx = std::clamp(c.x, r.x, r.x + r.w), ny = std::clamp(c.y, r.y, r.y + r.h);
        EXPECT_GT((nx - c.x) * (nx - c.x) + (ny - c.y) * (ny - c.y), radius * radius)
            << where << " " << kSlot[k] << " covers a launcher ball";
      }
    }
  }
}

TEST_F(BoostBar, TheComboMeterIsSilentAtLevelFifteenAndPaysAtSixteen) {
  open(15, "1/1/1/1/0/0", 0);
  popsInARow(6);
  EXPECT_EQ(BoostProgress::Instance->ShownReward(), BallColor::none);
  EXPECT_NE(launcher(), BallColor::color);
  EXPECT_NE(launcher(), BallColor::up);

  // Level 16 pays an up or a colour ball; the same seed pays the same kind.
  BallColor paid[2];
  for (BallColor& kind : paid) {
    engine::Random::global().setSeed(77);
    open(16, "1/1/1/1/0/0", 0);
    BoostProgress::currentcombo = 0;
    popsInARow(6);
    kind = BoostProgress::Instance->ShownReward();
    EXPECT_TRUE(kind == BallColor::up || kind == BallColor::color) << static_cast<int>(kind);
    EXPECT_EQ(launcher(), kind);
    EXPECT_EQ(mainscript::Instance->ComboCount(), 0);
  }
  EXPECT_EQ(paid[0], paid[1]);
  EXPECT_TRUE(engine_->find("Canvas/ComboText")->activeSelf());
}

TEST_F(BoostBar, AComboPayoutLeavesAJustSpentBoostAndGoesToTheNextBall) {
  open(16, "1/1/1/1/0/0", 0, {{"BombBallBoost", 1}});
  BoostProgress::currentcombo = 0;
  tapSlot(3);
  ASSERT_EQ(launcher(), BallColor::bomb);
  popsInARow(6);
  EXPECT_EQ(launcher(), BallColor::bomb);
  const BallColor reward = BoostProgress::Instance->rewardcolor;
  ASSERT_NE(reward, BallColor::none);
  FireShot(*runner_, 0);
  ASSERT_TRUE(WaitForBoard(*runner_));
  runner_->runFrames(2);
  EXPECT_EQ(launcher(), reward);
}

}  // namespace
