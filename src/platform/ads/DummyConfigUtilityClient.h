#pragma once
// The client of a build without ads: nothing ever loads or shows; the banner height is 150 pixels.
#include "platform/ads/IConfigUtilityClient.h"

namespace platform {

class DummyConfigUtilityClient : public IConfigUtilityClient {
 public:
  // Runs done at once.
  void initialize(std::function<void()> done) override {
    if (done) done();
  }
  void addListener(AdListener*) override {}
  void removeListener(AdListener*) override {}
  void LoadInterstitial() override {}
  bool IsInterstitialLoaded(int) const override { return false; }
  bool ShowInterstitial(int, std::function<void(bool)> done) override {
    if (done) done(false);
    return false;
  }
  void LoadRewardVideo() override {}
  bool IsRewardLoaded() const override { return false; }
  std::uint64_t ShowRewardAd() override { return 0; }
  void ShowBanner(int, BannerPosition) override {}
  void SetBannerVisibility(bool) override {}
  void ForceUpdateBannerPosition(BannerPosition) override {}
  float getSuggestBannerAdHeight() const override { return 150; }
  bool bannerShown() const override { return false; }
  void CleanUp() override {}
};

}  // namespace platform
