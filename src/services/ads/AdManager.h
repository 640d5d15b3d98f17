#pragma once
// The one ad controller the game asks: is a rewarded video ready, show one (tying the pending reward
// to it), show an interstitial if the rules allow, show or hide the banner and how much room it
// takes. It lives on a surviving object from its first use to the end of the engine, owns the ad
// client (the simulated network, or the do-nothing client in a build without ads) and counts every
// ad shown ("Complete_AdDisplay_Count").
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Behaviour.h"
#include "platform/ads/IConfigUtilityClient.h"
#include "services/ads/InterstitialRules.h"

namespace engine {
class Prefs;
}

class AdManager : public engine::Behaviour, public platform::AdListener {
 public:
  static constexpr const char* kSingletonName = "AdManager";
  static constexpr const char* lastShowInterstitalTimeKey = "last_Show_Interstital_Time_Key";
  using ClientFactory = std::function<std::unique_ptr<platform::IConfigUtilityClient>()>;

  // The controller, made on first use on a surviving object; null without an engine.
  static AdManager* Instance();
  // The controller if one exists (never makes one).
  static AdManager* Existing();
  // Replaces how the client is made (null: the build's own); tests give their own network.
  static void SetClientFactory(ClientFactory factory);

  // Makes the client and starts it; when it is ready: the banner, the video and interstitial loads.
  void Init();
  void awake() override;
  // Draws the client's banner and overlays.
  void update() override;
  // Back in the foreground: the banner is put back at the bottom after 0.25 s.
  void onApplicationPause(bool paused) override;
  // Stops the client.
  void onDestroy() override;

  // A rewarded video can be shown now (from cached network state; never waits).
  bool RewardVideoReady() const { return IsRewardADReady(); }
  bool IsRewardADReady() const;
  // Shows a rewarded video if one is ready and ties the pending reward to it; false when none showed.
  bool TryShowRewardVideo();
  // Shows an interstitial if the rules allow (callback, optional, gets whether one was shown).
  bool TryShowInterstitalAD(std::function<void(bool)> callback = {});
  // The interstitial routine: reports it, stores the time, waits a frame and shows it.
  engine::Routine ShowInterstitialAdCor(std::function<void(bool)> callback);
  // An interstitial is loaded and the player is not in the no-ads state.
  bool IsInterstitialADLoaded() const;
  // The state the interstitial rules read.
  InterstitialState interstitialState() const;

  // The banner: visible (requested once), hidden, requested once unless in the no-ads state.
  void ShowBanner();
  void HideBanner();
  void SetBannerVisibility(bool visible);
  void TryShowBannerAd();
  // Not in the no-ads state.
  bool ShouldShowBannerAD() const;
  // The banner's height in canvas units (1920 × its pixel height ÷ the screen's pixel height).
  float UIBannerAdHeight() const;
  // The screen pixels the banner takes at the bottom while this screen shows it (ads on and the
  // banner asked for), else 0.
  float BannerPixelHeight() const;
  // The no-ads state; setting it on stores "noads" = 1 and hides the banner.
  bool DontShowADEveryAgain() const;
  void SetDontShowADEveryAgain(bool on);
  // A tablet: a diagonal above 6.5 inches.
  static bool IsTablet(float widthPixels, float heightPixels, float dpi);

  // The client (tests).
  platform::IConfigUtilityClient* configclient() const { return configclient_.get(); }
  bool didShowBannerAd = false;

  // Listener events: each ad shown counts.
  void onRewardShown(std::uint64_t video) override;
  void onInterstitialShown() override;

 private:
  void onClientReady();
  engine::Routine restoreBanner();
  // The player bought "noads" (read from the store again only after a stored value changed: the
  // banner's height is asked several times a frame).
  bool noAds() const;

  std::unique_ptr<platform::IConfigUtilityClient> configclient_;
  bool ready_ = false;
  bool bannerWanted_ = false;
  mutable const engine::Prefs* noAdsFrom_ = nullptr;
  mutable uint64_t noAdsAt_ = 0;
  mutable bool noAds_ = false;
  static inline AdManager* instance_ = nullptr;
};
