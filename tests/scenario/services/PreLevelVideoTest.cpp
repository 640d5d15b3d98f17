// The pre-level dialog's video offers on the map: a watched aim video earns the strong aim line for
// the next level, closing the dialog instead of playing loses it, and a level already scored shows
// its record instead of the offers.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "economy/GameDataManager.h"
#include "economy/InitScript.h"
#include "engine/core/Engine.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "level/LevelData.h"
#include "platform/ads/ConfigUtilityClient.h"
#include "play/GameObjects.h"
#include "play/GameScreen.h"
#include "services/ads/AdManager.h"

#include "GameScreenTestSupport.h"

namespace {

// Works the map's pre-level dialog through its own buttons and those of the ad overlay, found by
// their hierarchy paths. SetUp opens the map with a client that fills its videos and waits until
// one is ready; openDialog() and click() then act for the player. Whether a video paid is read
// from the static LevelData reward flags. Loading, playback and payout take time, so the tests
// wait with until() or run a fixed number of frames between steps.
class PreLevelVideo : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Prefs::global().deleteAll();
    LevelData::RewardAnim = false;
    // Installed before the screen opens, so that the ad manager used by the map gets this client.
    AdManager::SetClientFactory([] {
      platform::AdClientConfig c;
      c.headlessAnswer = "tap";  // the test taps the overlay's buttons itself
      return std::make_unique<platform::ConfigUtilityClient>(c);
    });
    GameScreenSetup setup;
    setup.assets = testsupport::assetsDir();
    setup.scene = "map";
    setup.level = 1;
    std::string error;
    ASSERT_TRUE(OpenGameScreen(engine_, setup, error)) << error;
    ASSERT_TRUE(until([] { return AdManager::Existing() && AdManager::Existing()->RewardVideoReady(); }));
  }
  void TearDown() override { AdManager::SetClientFactory(nullptr); }
  bool until(const std::function<bool()>& cond) {
    // Each frame is followed by a real pause of at least 0.1 ms, so work that does not run on
    // frame time gets at least 0.3 s over the 3000 tries.
    for (int i = 0; i < 3000 && !cond(); ++i) {
      runner_.runFrames(1);
      std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    // Asked once more because the loop also ends when the tries run out. The condition is
    // evaluated many times and must have no side effects.
    return cond();
  }
  engine::GameObject* at(const char* path) { return FindAny(engine_, path); }
  bool shown(const char* path) {
    engine::GameObject* o = at(path);
    // A missing object counts as not shown, so a negative check also passes for a path that does
    // not exist.
    return o && o->activeInHierarchy();
  }
  void click(const char* path) {
    engine::GameObject* o = at(path);
    ASSERT_TRUE(o && o->activeInHierarchy()) << path;
    o->getComponent<engine::Button>()->click();
  }
  void openDialog() {
    InitScript::Instance->PopupLevelPlayDialog(1);
    runner_.runFrames(30);
  }

  engine::Engine engine_;
  engine::HeadlessRunner runner_{engine_};
};

constexpr const char* kOffers = "Canvas/MenuPlay/Image/RecordOrVideo/RewardVideo";
constexpr const char* kAim = "Canvas/MenuPlay/Image/RecordOrVideo/RewardVideo/AimVideo";

TEST_F(PreLevelVideo, AWatchedAimVideoIsLostWhenTheDialogIsClosed) {
  openDialog();
  ASSERT_TRUE(shown(kOffers));
  EXPECT_FALSE(shown("Canvas/MenuPlay/Image/RecordOrVideo/Record"));
  click(kAim);
  // No frame has run since the click, so the button must be hidden by the click itself and not by
  // a later update.
  EXPECT_FALSE(shown(kAim)) << "one aim video per dialog";
  ASSERT_TRUE(until([&] { return shown("AdCanvas/AdOverlay/Close"); })) << "the video plays to its end";
  click("AdCanvas/AdOverlay/Close");
  // The reward may arrive some frames after the overlay is closed, hence a wait instead of a
  // direct check.
  ASSERT_TRUE(until([] { return LevelData::RewardAnim; }));
  EXPECT_TRUE(shown("Canvas/MenuPlay/Image/RecordOrVideo/RewardVideo/SwitchVideo"));
  click("Canvas/MenuPlay/Image/Close");
  EXPECT_FALSE(LevelData::RewardAnim) << "closed instead of played: the next level has no strong aim";
}

TEST_F(PreLevelVideo, ASkippedVideoEarnsNothingAndAScoredLevelShowsItsRecord) {
  openDialog();
  click("Canvas/MenuPlay/Image/RecordOrVideo/RewardVideo/SwitchVideo");
  ASSERT_TRUE(until([&] { return shown("AdCanvas/AdOverlay/Skip"); }));
  click("AdCanvas/AdOverlay/Skip");
  // Gives a wrongly paid reward 30 frames to show up before the flag is checked.
  runner_.runFrames(30);
  EXPECT_FALSE(LevelData::RewardSwitch);
  click("Canvas/MenuPlay/Image/Close");
  runner_.runFrames(30);

  // Stored while the dialog is closed, so that the next opening finds level 1 scored and picks the
  // record over the offers.
  GameDataManager::getInstance()->SetLevelScore(1, 1234);
  openDialog();
  EXPECT_FALSE(shown(kOffers));
  ASSERT_TRUE(shown("Canvas/MenuPlay/Image/RecordOrVideo/Record"));
  EXPECT_EQ(at("Canvas/MenuPlay/Image/RecordOrVideo/Record/Score")->getComponent<engine::Text>()->text, "1234");
}

}  // namespace
