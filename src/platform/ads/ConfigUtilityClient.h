#pragma once
// The desktop's ad client: the simulated network (fill rate, video length, banner height and seed
// from the settings) with the banner strip and the video overlays drawn by the game. Readiness is
// cached from the network's events. In a headless run (virtual calendar) an overlay answers by
// itself on game time as "ad_headless_answer" says: "finish" (default: watched to the end, then
// closed), "skip" (skipped after a second: no reward), "nofill" (nothing is ever filled) or "tap"
// (it waits, as in a window, for a script to tap "AdCanvas/AdOverlay/Close" or ".../Skip"); input
// scripts may tap those buttons first in every mode. There every ask of the network waits for its
// worker to hand the answer over, so it arrives at the next frame and a run replays alike.
#include <memory>
#include <string>
#include <vector>

#include "platform/ads/AdScreen.h"
#include "platform/ads/IConfigUtilityClient.h"
#include "platform/ads/SimulatedAdNetwork.h"

class Settings;

namespace platform {

struct AdClientConfig {
  AdNetworkConfig network;
  float videoSeconds = 5;          // length of a rewarded video and of an interstitial
  float bannerHeight = 150;        // pixels on a screen 1920 pixels tall (the strip keeps its share of any screen)
  std::string headlessAnswer = "finish";
  float retrySeconds = 10;         // a failed load is asked again after this much game time

  // The settings' values: ad_fill_percent, ad_video_seconds, ad_banner_height, ad_seed,
  // ad_headless_answer.
  static AdClientConfig FromSettings(const Settings& settings);
};

class ConfigUtilityClient : public IConfigUtilityClient {
 public:
  // A client on the engine's main-thread queue.
  explicit ConfigUtilityClient(AdClientConfig config);
  // A client posting through post (tests).
  ConfigUtilityClient(AdClientConfig config, SimulatedAdNetwork::Post post);
  ~ConfigUtilityClient() override;

  void initialize(std::function<void()> done) override;
  void addListener(AdListener* listener) override;
  void removeListener(AdListener* listener) override;
  void LoadInterstitial() override;
  bool IsInterstitialLoaded(int place) const override;
  bool ShowInterstitial(int place, std::function<void(bool shown)> done = {}) override;
  void LoadRewardVideo() override;
  bool IsRewardLoaded() const override;
  std::uint64_t ShowRewardAd() override;
  void ShowBanner(int place, BannerPosition position) override;
  void SetBannerVisibility(bool visible) override;
  void ForceUpdateBannerPosition(BannerPosition position) override;
  float getSuggestBannerAdHeight() const override;
  bool bannerShown() const override { return bannerRequested_ && bannerVisible_ && bannerLoaded_; }
  void CleanUp() override;
  void tick(engine::Engine& engine) override;

  // The network behind the client (tests raise its events from other threads).
  SimulatedAdNetwork& network() { return *network_; }
  // An ad overlay is open.
  bool overlayOpen() const { return showing_ != Showing::None; }

 private:
  enum class Showing { None, Reward, Interstitial };
  void deliver(const AdEvent& event);
  void openOverlay(Showing what);
  void closeOverlay(bool finishedOrClosed);
  void scheduleRetry(AdRequest what);
  bool headless() const;
  // Asks the network / raises an event on its side, then settles.
  void ask(AdRequest what);
  void tell(AdEvent event);
  // In a headless run: waits until the network's worker has handed over all it was asked.
  void settle();

  AdClientConfig config_;
  std::unique_ptr<SimulatedAdNetwork> network_;
  AdScreen screen_;
  engine::Engine* engine_ = nullptr;
  std::vector<AdListener*> listeners_;
  std::function<void()> initDone_;
  double initAsked_ = -1;     // game time initialize was called; -1 once done ran
  bool mediationReady_ = false;
  bool rewardLoaded_ = false, interLoaded_ = false, bannerLoaded_ = false;
  bool rewardLoading_ = false, interLoading_ = false, bannerLoading_ = false;
  bool bannerRequested_ = false, bannerVisible_ = false;
  BannerPosition position_ = BannerPosition::Bottom;
  Showing showing_ = Showing::None;
  std::uint64_t video_ = 0, lastVideo_ = 0;
  bool videoEnded_ = false;
  float shownFor_ = 0;
  std::function<void(bool)> interDone_;
  struct Retry {
    AdRequest what;
    double at;
  };
  std::vector<Retry> retries_;
  bool cleaned_ = false;
};

}  // namespace platform
