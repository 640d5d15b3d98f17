// The screens fitted to the ad state, on the real screens: the map's free-coins video badge shows only
// while a video is ready, and the coin shop's remove-ads line goes once a pack has switched the ads off.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "platform/ads/ConfigUtilityClient.h"
#include "play/GameObjects.h"
#include "play/GameScreen.h"
#include "services/ads/AdManager.h"
#include "ui/Dialogs.h"

#include "GameScreenTestSupport.h"

namespace {

class AdBadges : public ::testing::Test {
 protected:
  void TearDown() override { AdManager::SetClientFactory(nullptr); }
  // The screen with an ad network that fills (or never fills) its videos.
  void open(const char* scene, bool fills) {
    engine::Prefs::global().deleteAll();
    AdManager::SetClientFactory([fills] {
      platform::AdClientConfig c;
      c.headlessAnswer = fills ? "tap" : "nofill";
      return std::make_unique<platform::ConfigUtilityClient>(c);
    });
    runner_.reset();
    engine_ = std::make_unique<engine::Engine>();
    runner_ = std::make_unique<engine::HeadlessRunner>(*engine_);
    GameScreenSetup setup;
    setup.assets = testsupport::assetsDir();
    setup.scene = scene;
    setup.level = 1;
    std::string error;
    ASSERT_TRUE(OpenGameScreen(*engine_, setup, error)) << error;
    // Long enough for a filling network to have a video loaded.
    until([] { return AdManager::Existing() && AdManager::Existing()->RewardVideoReady(); });
  }
  void until(const std::function<bool()>& cond) {
    for (int i = 0; i < 3000 && !cond(); ++i) {
      runner_->runFrames(1);
      std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
  }
  engine::GameObject* at(const std::string& path) { return FindAny(*engine_, path); }
  // Shown to the player: active and not scaled away.
  bool visible(const std::string& path) {
    engine::GameObject* o = at(path);
    return o && o->activeInHierarchy() && o->localScale().x > 0;
  }

  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<engine::HeadlessRunner> runner_;
};

TEST_F(AdBadges, TheShopsVideoBadgeShowsOnlyWhileAVideoIsReady) {
  for (bool fills : {false, true}) {
    open("map", fills);
    runner_->runFrames(2);
    EXPECT_EQ(visible("Canvas/ShopButton/VideoBadge"), fills) << (fills ? "a video is ready" : "no video");
    EXPECT_TRUE(visible("Canvas/ShopButton")) << "the shop itself is there either way";
  }
}

TEST_F(AdBadges, TheRemoveAdsLineGoesOnceTheAdsAreOff) {
  open("map", true);
  ASSERT_TRUE(ShowDialog(*engine_, "GemsShop"));
  runner_->runFrames(3);
  EXPECT_TRUE(visible("Canvas/GemsShop/Image/NoAds"));
  engine::Prefs::global().setInt("noads", 1);  // as a pack of 11 coins or more leaves it
  runner_->runFrames(2);
  EXPECT_FALSE(visible("Canvas/GemsShop/Image/NoAds"));
  ShowDialog(*engine_, "GemsShop", false);
  ASSERT_TRUE(ShowDialog(*engine_, "GemsShop"));
  runner_->runFrames(3);
  EXPECT_FALSE(visible("Canvas/GemsShop/Image/NoAds")) << "and stays gone when the shop opens again";
}

}  // namespace

// The game screen keeps its world view and boost bar above the banner, and lets them back down the
// frame after the ads were switched off (the banner's height is read once a stored value changed).
TEST_F(AdBadges, TheViewAndTheBoostBarSitAboveTheBannerUntilTheAdsGoOff) {
  open("game", true);
  runner_->runFrames(2);
  ASSERT_TRUE(at("Main Camera") && at("Canvas/BottomBar/BoostBar"));
  auto* camera = at("Main Camera")->getComponent<engine::Camera>();
  auto* bar = at("Canvas/BottomBar/BoostBar")->getComponent<engine::RectTransform>();
  ASSERT_TRUE(camera && bar);
  const float pixels = AdManager::Existing()->BannerPixelHeight();
  ASSERT_GT(pixels, 0) << "the game screen shows the banner";
  EXPECT_EQ(camera->bottomInset, pixels);
  const float lifted = bar->anchoredPosition.y;
  const float shrunk = at("Canvas/BottomBar/BoostBar")->localScale().x;
  engine::Prefs::global().setInt("noads", 1);
  runner_->runFrames(1);
  EXPECT_EQ(camera->bottomInset, 0);
  EXPECT_LT(bar->anchoredPosition.y, lifted) << "the bar comes back down";
  EXPECT_GT(at("Canvas/BottomBar/BoostBar")->localScale().x, shrunk) << "and back to its size beside the view";
}
