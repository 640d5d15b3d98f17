// In a headless run the stand-ins' workers hand their answers over before the ask returns, so the
// game hears them at the next frame however quick the worker was (a run replays alike).
#include <gtest/gtest.h>

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/MainThreadQueue.h"
#include "platform/ads/ConfigUtilityClient.h"
#include "platform/store/DesktopStore.h"

namespace {

// Asks the desktop store and the ad client for something and counts the waiting answers before
// running any of them. The store's answers go through the process-wide main-thread queue to a
// listener that records them; the ad client's jobs go into a list the test keeps itself. Only when
// the queue is drained, or the jobs are run, may the effect show.
struct Heard : platform::PurchaseListener {
  int initialized = 0;
  std::vector<std::string> bought, failed;
  void OnInitialized() override { ++initialized; }
  void OnInitializeFailed(const std::string&) override {}
  platform::ProcessResult ProcessPurchase(const platform::PurchaseRecord& p) override {
    bought.push_back(p.product);
    return platform::ProcessResult::Complete;
  }
  void OnPurchaseFailed(const std::string& product, const std::string&) override { failed.push_back(product); }
};

TEST(HeadlessAnswers, TheStoresAnswersAreQueuedWhenTheAskReturns) {
  engine::MainThreadQueue& queue = engine::MainThreadQueue::global();
  // The queue is shared by the whole process, so jobs left by an earlier test would spoil the
  // counts of exactly one.
  queue.drain();
  platform::PurchaseAnswer next = platform::PurchaseAnswer::Confirm;
  Heard heard;
  // The prompt answers at once with whatever next holds; it is captured by reference, so each
  // round can choose its answer beforehand.
  platform::DesktopStore store({}, [&](const std::string&, std::function<void(platform::PurchaseAnswer)> answer) {
    answer(next);
  });
  // Needed before the first ask: the pending counts below are read straight after each call, with
  // no other wait for the worker.
  store.waitForWorker(true);
  store.initialize({"coins", "lives"}, &heard);
  ASSERT_EQ(queue.pending(), 1u) << "the start's answer";
  queue.drain();
  ASSERT_EQ(heard.initialized, 1);
  // Even rounds confirm and odd ones cancel, so 20 rounds give 10 purchases and 10 failures.
  for (int round = 0; round < 20; ++round) {
    next = round % 2 ? platform::PurchaseAnswer::Cancel : platform::PurchaseAnswer::Confirm;
    store.purchase("coins");
    ASSERT_EQ(queue.pending(), 1u) << "round " << round;
    EXPECT_TRUE(store.busy());
    queue.drain();
    EXPECT_FALSE(store.busy());
  }
  EXPECT_EQ(heard.bought.size(), 10u);
  EXPECT_EQ(heard.failed.size(), 10u);
}

TEST(HeadlessAnswers, TheAdNetworksAnswersAreQueuedWhenTheAskReturns) {
  engine::Engine engine;
  engine.calendar().setVirtual(1798804800);
  std::mutex mutex;
  std::vector<std::function<void()>> posted;
  // Empties the list under the lock but hands the jobs back to run outside it, so a job that posts
  // another cannot deadlock.
  auto take = [&] {
    std::lock_guard<std::mutex> lock(mutex);
    std::vector<std::function<void()>> jobs;
    jobs.swap(posted);
    return jobs;
  };
  // Declared after mutex and posted, so it is destroyed before them; its callback uses both.
  platform::ConfigUtilityClient client({}, [&](std::function<void()> job) {
    std::lock_guard<std::mutex> lock(mutex);
    posted.push_back(std::move(job));
  });
  // Each ask of the network, and what the game hears of it once the posted jobs run.
  const struct {
    const char* ask;
    std::function<void()> make;
    size_t answers;
    // For initialize this is constantly true, so only the number of jobs is tested there.
    std::function<bool()> heard;
  } asks[] = {
      {"initialize", [&] { client.initialize(nullptr); }, 2, [] { return true; }},
      {"load an interstitial", [&] { client.LoadInterstitial(); }, 1, [&] { return client.IsInterstitialLoaded(0); }},
      {"load a video", [&] { client.LoadRewardVideo(); }, 1, [&] { return client.IsRewardLoaded(); }},
      {"show the banner", [&] { client.ShowBanner(0, platform::BannerPosition::Bottom); }, 1,
       [&] { return client.bannerShown(); }},
      {"show the interstitial", [&] { client.ShowInterstitial(0, nullptr); }, 1, [&] { return client.overlayOpen(); }},
  };
  // The rows share one client, so their order counts: the interstitial is loaded in the second row
  // before the last one shows it.
  for (const auto& a : asks) {
    a.make();
    auto jobs = take();
    EXPECT_EQ(jobs.size(), a.answers) << a.ask;
    for (auto& job : jobs) job();
    EXPECT_TRUE(a.heard()) << a.ask;
  }
  client.CleanUp();
}

}  // namespace
