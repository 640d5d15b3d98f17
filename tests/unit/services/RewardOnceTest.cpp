// A rewarded video pays what it was set up for exactly once, however often and from however many
// threads the network reports it finished; the reports reach the controller through the main-thread
// queue, as in the game.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/core/MainThreadQueue.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "services/ads/AdRewardController.h"

namespace {

struct Fixture {
  engine::MainThreadQueue queue;
  std::vector<AdRewardItem> paid;
  platform::SimulatedAdNetwork network{{100, 7}, [this](std::function<void()> job) { queue.post(std::move(job)); },
                                       [this](const platform::AdEvent& e) { deliver(e); }};

  Fixture() {
    AdRewardController::ResetForTests();
    for (auto type : {RewardedAdsType::RewardedCoins, RewardedAdsType::BoosterAim})
      AdRewardController::Instance().SetPayout(type, [this](const AdRewardItem& item) { paid.push_back(item); });
  }
  ~Fixture() {
    network.stop();
    AdRewardController::ResetForTests();
  }
  void deliver(const platform::AdEvent& e) {
    if (e.kind == platform::AdEventKind::RewardFinished) AdRewardController::Instance().onRewardFinished(e.video);
  }
  // Runs the main thread's queue until the worker has delivered everything raised so far.
  void drainAll(size_t expectedJobs) {
    size_t ran = 0;
    while (ran < expectedJobs) {
      ran += static_cast<size_t>(queue.drain());
      std::this_thread::yield();
    }
  }
};

TEST(RewardOnce, DuplicateFinishReportsFromEightThreadsPayOnce) {
  Fixture f;
  AdRewardController& c = AdRewardController::Instance();
  c.Offer(RewardedAdsType::RewardedCoins, 1);
  c.BindVideo(41);
  EXPECT_FALSE(c.RewardItem()) << "the reward now belongs to the video, not to the next one";

  constexpr int kThreads = 8, kEach = 25;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&f] {
      for (int i = 0; i < kEach; ++i) f.network.raise({platform::AdEventKind::RewardFinished, 41});
    });
  for (auto& t : threads) t.join();
  f.drainAll(kThreads * kEach);

  ASSERT_EQ(f.paid.size(), 1u);
  EXPECT_EQ(f.paid[0].type, RewardedAdsType::RewardedCoins);
  EXPECT_EQ(c.paidCount(), 1);
}

TEST(RewardOnce, OnlyTheVideoAnOfferWasTiedToPays) {
  Fixture f;
  AdRewardController& c = AdRewardController::Instance();
  c.BindVideo(1);  // started with nothing pending
  c.onShowRewardVideoEnd(1);
  c.Offer(RewardedAdsType::RewardedCoins, 1);
  c.Offer(RewardedAdsType::BoosterAim, 1);  // the later offer replaces the earlier one
  c.onShowRewardVideoEnd(2);                // a finish before any video was tied to the offer
  c.BindVideo(2);
  c.onShowRewardVideoEnd(3);  // another video
  c.onShowRewardVideoEnd(2);
  c.onShowRewardVideoEnd(2);
  ASSERT_EQ(f.paid.size(), 1u);
  EXPECT_EQ(f.paid[0].type, RewardedAdsType::BoosterAim);
}

TEST(RewardOnce, ATypeWithoutAPayoutPaysNothingUntilOneIsRegistered) {
  Fixture f;
  AdRewardController& c = AdRewardController::Instance();
  c.Offer(RewardedAdsType::TurnTableBall, 1);
  c.BindVideo(5);
  c.onShowRewardVideoEnd(5);
  EXPECT_TRUE(f.paid.empty());
  c.SetPayout(RewardedAdsType::TurnTableBall, [&f](const AdRewardItem& item) { f.paid.push_back(item); });
  c.Offer(RewardedAdsType::TurnTableBall, 1);
  c.BindVideo(6);
  c.onShowRewardVideoEnd(6);
  EXPECT_EQ(f.paid.size(), 1u);
}

}  // namespace
