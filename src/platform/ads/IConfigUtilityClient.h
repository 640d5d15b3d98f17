#pragma once
// The game's one door to the ad network. Every query answers at once from states cached from the
// network's events (never waiting on another thread), so it is safe in the frame loop.
#include <cstdint>
#include <functional>

#include "platform/ads/AdListener.h"

namespace engine {
class Engine;
}

namespace platform {

enum class BannerPosition { Top = 1, Bottom = 2 };

class IConfigUtilityClient {
 public:
  virtual ~IConfigUtilityClient() = default;

  // Starts the network; done runs once, on the main thread, when ads can be asked for.
  virtual void initialize(std::function<void()> done) = 0;
  // Adds / removes a receiver of the network's events (main thread).
  virtual void addListener(AdListener* listener) = 0;
  virtual void removeListener(AdListener* listener) = 0;

  // Asks for an interstitial; the answer comes as onInterstitialLoaded / Failed.
  virtual void LoadInterstitial() = 0;
  // An interstitial is loaded for the place.
  virtual bool IsInterstitialLoaded(int place) const = 0;
  // Shows the loaded interstitial; done (optional) runs when it closes with whether one was shown.
  // False when none was loaded (done then runs at once with false).
  virtual bool ShowInterstitial(int place, std::function<void(bool shown)> done = {}) = 0;

  // Asks for a rewarded video; the answer comes as onRewardLoaded / Failed.
  virtual void LoadRewardVideo() = 0;
  // A rewarded video is loaded.
  virtual bool IsRewardLoaded() const = 0;
  // Shows the loaded video: its id, or 0 when none was loaded.
  virtual std::uint64_t ShowRewardAd() = 0;

  // Requests the banner at a place and position and makes it visible.
  virtual void ShowBanner(int place, BannerPosition position) = 0;
  // Shows or hides the requested banner.
  virtual void SetBannerVisibility(bool visible) = 0;
  // Puts the banner back at a position.
  virtual void ForceUpdateBannerPosition(BannerPosition position) = 0;
  // The banner's height in screen pixels.
  virtual float getSuggestBannerAdHeight() const = 0;
  // The banner is requested and visible now.
  virtual bool bannerShown() const = 0;
  // Stops the network: no event is delivered afterwards.
  virtual void CleanUp() = 0;

  // Once a frame on the main thread: draws the banner and the overlays on the current screen.
  virtual void tick(engine::Engine& /*engine*/) {}
};

}  // namespace platform
