#pragma once
// What the ad network tells the game. Every event runs on the main thread: the network raises it on
// its worker thread and hands it over through the main-thread queue, as a phone's SDK does.
#include <cstdint>

namespace platform {

class AdListener {
 public:
  virtual ~AdListener() = default;
  // A rewarded video is ready to show / could not be filled.
  virtual void onRewardLoaded() {}
  virtual void onRewardFailed() {}
  // A rewarded video started; video is its id.
  virtual void onRewardShown(std::uint64_t /*video*/) {}
  // The video ran to its end and earns its reward (a network may report it more than once).
  virtual void onRewardFinished(std::uint64_t /*video*/) {}
  virtual void onRewardClicked() {}
  // The video's overlay closed (after a finish or a skip).
  virtual void onRewardDismissed(std::uint64_t /*video*/) {}
  // The same for interstitials.
  virtual void onInterstitialLoaded() {}
  virtual void onInterstitialFailed() {}
  virtual void onInterstitialShown() {}
  virtual void onInterstitialClicked() {}
  virtual void onInterstitialDismissed() {}
  // The banner strip.
  virtual void onBannerLoaded() {}
  virtual void onBannerFailed() {}
  virtual void onBannerClicked() {}
  // The network's own configuration was updated / its mediation started.
  virtual void onConfigUpdated() {}
  virtual void onMediationInitialised() {}
};

}  // namespace platform
