// The ad controller as the game runs it: the real desktop client and its worker thread, events
// handed over by the frame loop, overlays resolved by game time in a run without a window.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/prefs/Prefs.h"
#include "level/LevelData.h"
#include "level/Settings.h"
#include "platform/ads/ConfigUtilityClient.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdPayouts.h"
#include "services/ads/AdRewardController.h"
#include "services/ads/InterstitialRules.h"
#include "services/ads/WaitForAds.h"

namespace {

// Levels 6 and 8 stand on both sides of 7 to show that just this level is barred, not a range. The
// next three refused rows each break a single condition, and the last breaks all three.
TEST(InterstitialRules, ShowOnlyWithAdsOnAwayFromLevelSevenAndLoaded) {
  struct Row {
    bool noAds;
    int openLevel;
    bool loaded;
    bool shown;
  } rows[] = {
      {false, 6, true, true},  {false, 8, true, true},  {false, 7, true, false},
      {true, 6, true, false},  {false, 6, false, false}, {true, 7, false, false},
  };
  for (const Row& r : rows)
    EXPECT_EQ(InterstitialAllowed({r.noAds, r.openLevel, r.loaded}), r.shown)
        << "noads " << r.noAds << " level " << r.openLevel << " loaded " << r.loaded;
}

class AdManagerRun : public ::testing::Test {
 protected:
  // Preferences, the reward flag and the reward controller are global and outlive a test, so each
  // test starts by clearing them.
  void SetUp() override {
    engine::Prefs::global().deleteAll();
    LevelData::RewardAnim = false;
    AdRewardController::ResetForTests();
    InstallAdPayouts();
    engine_.calendar().setVirtual(1798804800);
  }
  // The factory is global too; dropping it keeps later tests from getting this fixture's client.
  void TearDown() override {
    AdManager::SetClientFactory(nullptr);
    AdRewardController::ResetForTests();
  }
  // ownThread false: the network answers on the main loop, as in a browser.
  void answer(const char* how, bool ownThread = true) {
    // Call this before AdManager::Instance(), so that the manager is built with this client. The
    // lambda keeps the bare pointer how, which must stay valid as long as the factory; the tests
    // pass string literals.
    AdManager::SetClientFactory([how, ownThread] {
      platform::AdClientConfig c;
      c.headlessAnswer = how;
      c.network.ownThread = ownThread;
      return std::make_unique<platform::ConfigUtilityClient>(c);
    });
  }
  // Frames until cond holds; the worker answers in real time, so each frame also gives it a moment.
  bool runUntil(const std::function<bool()>& cond, int frames = 3000) {
    // 3000 frames sleep at least 0.6 seconds in all, which bounds the wait for the worker. A
    // condition that is never true runs exactly the given number of frames.
    for (int i = 0; i < frames; ++i) {
      if (cond()) return true;
      engine_.runFrame();
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return cond();
  }
  // The cast is unchecked and holds only for a manager whose client came from the factory set in
  // answer().
  platform::ConfigUtilityClient& client(AdManager* ads) {
    return static_cast<platform::ConfigUtilityClient&>(*ads->configclient());
  }
  engine::Engine engine_;
};

TEST_F(AdManagerRun, InterstitialsObeyTheRulesFromTheLevelEndAndFromTheLoadingOverlay) {
  for (bool ownThread : {true, false}) {
    SCOPED_TRACE(ownThread ? "network on its own thread" : "network on the main loop");
    answer("finish", ownThread);
    AdManager* ads = AdManager::Instance();
    // Waiting for a loaded ad first means the refusals below come from the rules and not from a
    // missing ad.
    ASSERT_TRUE(runUntil([&] { return ads->IsInterstitialADLoaded(); }));
    engine::Prefs& prefs = engine::Prefs::global();

    prefs.setInt("OpenLevel", 7);
    EXPECT_FALSE(ads->TryShowInterstitalAD());
    prefs.setInt("OpenLevel", 3);
    prefs.setInt("noads", 1);
    EXPECT_FALSE(ads->TryShowInterstitalAD());
    // The loading overlay asks the same rules: a player who bought no-ads sees none.
    engine::GameObject* o = engine_.createObject("WaitForAds");
    auto* wait = o->addComponent<WaitForAds>();
    wait->Show();
    // There is no event to wait for when nothing should happen, so a fixed 240 frames give the
    // overlay its chance to open.
    runUntil([] { return false; }, 240);
    EXPECT_FALSE(client(ads).overlayOpen());

    prefs.setInt("noads", 0);
    // With the key gone, finding it filled below proves that this showing wrote it. The display
    // count carries over from the first pass, so it is compared with its value before.
    prefs.deleteKey(AdManager::lastShowInterstitalTimeKey);
    const int shownBefore = prefs.getInt("Complete_AdDisplay_Count", 0);
    bool closed = false, shown = false;
    EXPECT_TRUE(ads->TryShowInterstitalAD([&](bool s) { closed = true, shown = s; }));
    ASSERT_TRUE(runUntil([&] { return client(ads).overlayOpen(); }));
    EXPECT_FALSE(ads->IsInterstitialADLoaded()) << "shown once, then loaded again by the network";
    ASSERT_TRUE(runUntil([&] { return closed; }));
    EXPECT_TRUE(shown);
    EXPECT_EQ(prefs.getInt("Complete_AdDisplay_Count", 0), shownBefore + 1);
    EXPECT_FALSE(prefs.getString(AdManager::lastShowInterstitalTimeKey).empty());
    engine_.destroy(o);
    // The next pass needs a manager with its own client, so this one is destroyed and a frame is
    // run before answer() is called again.
    engine_.destroy(ads->gameObject());
    engine_.runFrame();
  }
}

TEST_F(AdManagerRun, AVideoWatchedToItsEndPaysAndASkippedOneDoesNot) {
  for (const char* how : {"finish", "skip"}) {
    // The "finish" pass leaves this true, which would fail the "skip" pass.
    LevelData::RewardAnim = false;
    answer(how);
    AdManager* ads = AdManager::Instance();
    ASSERT_TRUE(runUntil([&] { return ads->RewardVideoReady(); })) << how;
    AdRewardController::Instance().Offer(RewardedAdsType::AimBoost, 1);
    ASSERT_TRUE(ads->TryShowRewardVideo()) << how;
    EXPECT_FALSE(ads->RewardVideoReady()) << "one video at a time";
    ASSERT_TRUE(runUntil([&] { return !client(ads).overlayOpen(); })) << how;
    // Thirty more frames after the overlay has closed let a payout arrive, and would also reveal a
    // wrong one after a skip.
    runUntil([] { return false; }, 30);
    EXPECT_EQ(LevelData::RewardAnim, std::string(how) == "finish") << how;
    engine_.destroy(ads->gameObject());
    engine_.runFrame();
  }
}

}  // namespace
