#pragma once
// The desktop's own ad network: a worker thread that fills requests with a fill rate drawn from a
// seeded random source of its own (never the game's) and raises every event on that thread, handing it
// to the main thread through a posting function, as a phone's SDK calls back from its own thread.
// In a browser it has no thread: the main loop hands the work over by pump() each frame (a page's
// main thread must never wait on a worker, and a worker started after the page's pool waits on it).
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/core/BrowserBuild.h"

namespace platform {

enum class AdEventKind {
  RewardLoaded, RewardFailed, RewardShown, RewardFinished, RewardClicked, RewardDismissed,
  InterstitialLoaded, InterstitialFailed, InterstitialShown, InterstitialClicked, InterstitialDismissed,
  BannerLoaded, BannerFailed, BannerClicked, ConfigUpdated, MediationInitialised,
};

struct AdEvent {
  AdEventKind kind = AdEventKind::ConfigUpdated;
  std::uint64_t video = 0;  // the rewarded video's id where it has one
};

struct AdNetworkConfig {
  int fillPercent = 100;   // chance in percent that a load is filled
  std::uint64_t seed = 1;  // seed of the fill draws
  bool ownThread = !engine::kBrowserBuild;  // false: pump() does the work on the caller's thread
};

enum class AdRequest { Start, LoadReward, LoadInterstitial, LoadBanner };

class SimulatedAdNetwork {
 public:
  // Hands a job to the main thread (the engine's main-thread queue in the game).
  using Post = std::function<void(std::function<void()>)>;
  // Receives an event on the main thread.
  using Deliver = std::function<void(const AdEvent&)>;

  // Starts the worker.
  SimulatedAdNetwork(AdNetworkConfig config, Post post, Deliver deliver);
  // Stops the worker; events posted but not yet run on the main thread are dropped.
  ~SimulatedAdNetwork();
  SimulatedAdNetwork(const SimulatedAdNetwork&) = delete;
  SimulatedAdNetwork& operator=(const SimulatedAdNetwork&) = delete;

  // Asks the network for something; its answer comes as an event. Any thread.
  void request(AdRequest what);
  // Raises an event from the network's side (what a shown ad did). Any thread, any number of times.
  void raise(AdEvent event);
  // Waits (at most timeout) until the worker has handed over everything asked of it so far; true when
  // it has. Headless runs use it so that an answer always arrives at the next frame.
  bool waitIdle(std::chrono::milliseconds timeout);
  // Stops delivering and joins the worker. Safe to call twice.
  void stop();
  // Without a thread of its own: answers everything asked so far, posting the events; else nothing.
  void pump();

 private:
  struct Job {
    bool isRequest = true;
    AdRequest request = AdRequest::Start;
    AdEvent event;
  };
  void run();
  void handle(const Job& job);
  void emit(const AdEvent& event);
  bool filled();

  AdNetworkConfig config_;
  Post post_;
  Deliver deliver_;
  // Read by the posted jobs: once the network is gone they deliver nothing.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  std::mutex mutex_;
  std::condition_variable wake_, idle_;
  std::deque<Job> jobs_;
  bool stopping_ = false;
  bool busy_ = false;
  std::uint64_t rng_;  // the worker's own draws
  std::thread worker_;
};

}  // namespace platform
