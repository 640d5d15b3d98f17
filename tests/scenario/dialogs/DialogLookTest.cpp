// What the game screen's dialogs show, on the real screen headless: their lines and buttons inside
// their panels, the win dialog's sparkle on an earned star, the result panel's counts, and the coin
// shop's word on which packs remove the ads.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/ui/CanvasLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/ads/ConfigUtilityClient.h"
#include "play/GameObjects.h"
#include "play/GamePlay.h"
#include "play/boosts/BoostShop.h"
#include "play/boosts/ResultPanel.h"
#include "play/mainscript.h"
#include "services/ads/AdManager.h"
#include "services/store/StoreCatalogue.h"
#include "ui/AnimationManager.h"
#include "ui/Dialogs.h"

#include "GameScreenTestSupport.h"

namespace {

class DialogLook : public ::testing::Test {
 protected:
  // Level 30 with an ad network whose videos fill, so the video buttons show.
  void SetUp() override {
    AdManager::SetClientFactory([] {
      platform::AdClientConfig c;
      c.headlessAnswer = "finish";
      return std::make_unique<platform::ConfigUtilityClient>(c);
    });
    testsupport::openGame(engine_, 30);
    ASSERT_TRUE(runner_.runUntil([] { return GamePlay::Instance && GamePlay::GameStatus() == GameState::Playing; }, 900));
    for (int i = 0; i < 3000 && !(AdManager::Existing() && AdManager::Existing()->RewardVideoReady()); ++i) {
      runner_.runFrames(1);
      std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
  }
  void TearDown() override { AdManager::SetClientFactory(nullptr); }
  engine::GameObject* at(const std::string& path) { return FindAny(engine_, path); }
  engine::Rect rect(const std::string& path) {
    engine::GameObject* o = at(path);
    return o ? engine::CanvasLayout::screenRectOf(*o, engine_.input().screenSize()) : engine::Rect{};
  }
  std::string text(const std::string& path) {
    engine::GameObject* o = at(path);
    auto* t = o ? o->getComponent<engine::Text>() : nullptr;
    return t ? t->text : "<no text>";
  }

  engine::Engine engine_;
  engine::HeadlessRunner runner_{engine_};
};

TEST_F(DialogLook, EdgeLinesAndButtonsSitInsideTheirPanels) {
  // The panels' rims are drawn this far inside their rectangles, in screen pixels.
  constexpr float kRim = 30;
  const struct {
    const char* dialog;
    const char* panel;
    const char* part;
  } cases[] = {
      {"BoostShop", "Canvas/BoostShop/Panel", "Canvas/BoostShop/Video"},
      {"GemsShop", "Canvas/GemsShop/Image", "Canvas/GemsShop/Image/NoAds"},
      {"GemsShop", "Canvas/GemsShop/Image", "Canvas/GemsShop/Image/FreeCoins/Watch"},
      {"MenuComplete", "Canvas/MenuComplete/Image", "Canvas/MenuComplete/Image/CoinVideo"},
  };
  for (const auto& c : cases) {
    // The boost shop opens on a boost, as a slot's tap opens it.
    const bool boostShop = std::string(c.dialog) == "BoostShop";
    ASSERT_TRUE(boostShop ? BoostShop::Show(engine_, BoostType::ColorBallBoost) : ShowDialog(engine_, c.dialog)) << c.dialog;
    runner_.runFrames(60);  // the opening animation has ended
    engine::Rect panel = rect(c.panel), part = rect(c.part);
    ASSERT_GT(panel.w, 0) << c.panel;
    ASSERT_GT(part.w, 0) << c.part;
    EXPECT_GE(part.x, panel.x + kRim) << c.part;
    EXPECT_GE(part.y, panel.y + kRim) << c.part;
    EXPECT_LE(part.x + part.w, panel.x + panel.w - kRim) << c.part;
    EXPECT_LE(part.y + part.h, panel.y + panel.h - kRim) << c.part;
    ShowDialog(engine_, c.dialog, false);
  }
}

TEST_F(DialogLook, TheWinSparkleStandsOnTheLastStarEarned) {
  for (int stars : {1, 3, 0}) {
    mainscript::Instance->stars = stars;
    AnimationManager::ShowCompleteDialog(engine_);
    runner_.runFrames(4 * 60);
    engine::GameObject* sparkle = at("Canvas/MenuComplete/Image/Stars/Star_PS");
    ASSERT_NE(sparkle, nullptr);
    EXPECT_EQ(sparkle->activeSelf(), stars > 0) << stars;
    if (stars > 0) {
      const std::string star = "Canvas/MenuComplete/Image/Stars/Star" + std::to_string(stars);
      EXPECT_EQ(rect("Canvas/MenuComplete/Image/Stars/Star_PS").center(), rect(star).center()) << stars;
    }
    ShowDialog(engine_, "MenuComplete", false);
  }
}

TEST_F(DialogLook, TheResultPanelCountsInTheSingularForOne) {
  const struct {
    BoostType kind;
    int count;
    const char* says;
  } cases[] = {
      {BoostType::Coin, 1, "1 coin"},   {BoostType::Coin, 2, "2 coins"},     {BoostType::LIFE, 1, "+1 life"},
      {BoostType::LIFE, 3, "+3 lives"}, {BoostType::AddBallsBoost, 1, "+1 move"}, {BoostType::BombBallBoost, 1, "1 bomb ball"},
  };
  for (const auto& c : cases) {
    ShowResultPanel(c.kind, 0, c.count, 0);
    runner_.runFrames(2);
    EXPECT_EQ(text("Canvas/BuyDone/Image/Description"), c.says);
    ShowDialog(engine_, "BuyDone", false);
  }
}

TEST_F(DialogLook, TheCoinShopsAdsLineTellsTrulyWhichPacksRemoveTheAds) {
  ASSERT_TRUE(ShowDialog(engine_, "GemsShop"));
  runner_.runFrames(2);
  const std::string line = text("Canvas/GemsShop/Image/NoAds");
  int from = 0;
  ASSERT_EQ(std::sscanf(line.c_str(), "Packs of %d coins or more also remove the ads", &from), 1) << line;
  // Every pack the store sells: the line's word against what its purchase does.
  const StoreCatalogue catalogue = StoreCatalogue::Current();
  for (const StoreProduct& p : catalogue.products())
    if (p.grant == StoreGrant::Coins) EXPECT_EQ(p.coins >= from, p.coins > StoreCatalogue::kNoAdsAbove) << p.pack << ": " << line;
}

}  // namespace
