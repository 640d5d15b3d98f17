/*
 * Runs rewarded videos, interstitials and a banner on top of a SimulatedAdNetwork and draws them
 * through AdScreen. Load requests leave through ask and the events of shown ads through tell; both
 * come back as events to deliver, which updates the load flags and informs the listeners. tick has
 * to run every frame: it pumps the network, ends an overlong start-up wait, repeats failed loads,
 * refreshes the banner and, in a run without a window, answers open ads itself. Both full-screen
 * kinds share one overlay, and showing_ records which is open. After CleanUp no event is passed on
 * and no load starts.
 */
#include "platform/ads/ConfigUtilityClient.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "level/Settings.h"

namespace platform {

namespace {
constexpr double kInitWaitSeconds = 3;  // the longest start-up waits for the network's mediation
constexpr float kHeadlessSkipSeconds = 1;
}  // namespace

AdClientConfig AdClientConfig::FromSettings(const Settings& s) {
  AdClientConfig c;
  // Clamping happens on the 64-bit value before the cast, so a setting of 250 becomes 100 and a
  // huge number cannot overflow the int.
  c.network.fillPercent = static_cast<int>(std::clamp<std::int64_t>(s.integer("ad_fill_percent", 100), 0, 100));
  c.network.seed = static_cast<std::uint64_t>(s.integer("ad_seed", 1));
  c.videoSeconds = static_cast<float>(std::clamp<std::int64_t>(s.integer("ad_video_seconds", 5), 1, 120));
  c.bannerHeight = static_cast<float>(std::clamp<std::int64_t>(s.integer("ad_banner_height", 150), 0, 1000));
  c.headlessAnswer = s.text("ad_headless_answer", "finish");
  // An unknown answer is replaced here, so the comparisons in tick only meet the four known words.
  if (c.headlessAnswer != "finish" && c.headlessAnswer != "skip" && c.headlessAnswer != "nofill" &&
      c.headlessAnswer != "tap") {
    engine::Log::warning("[Ads] ad_headless_answer \"" + c.headlessAnswer + "\" is not finish, skip, nofill or tap: finish");
    c.headlessAnswer = "finish";
  }
  return c;
}

// By default events travel through the global main-thread queue; the other constructor lets the
// caller supply a different way to post them.
ConfigUtilityClient::ConfigUtilityClient(AdClientConfig config)
    : ConfigUtilityClient(std::move(config), [](std::function<void()> job) {
        engine::MainThreadQueue::global().post(std::move(job));
      }) {}

ConfigUtilityClient::ConfigUtilityClient(AdClientConfig config, SimulatedAdNetwork::Post post)
    : config_(std::move(config)) {
  // There may be no engine yet. Until tick supplies one, headless() is false and no full-screen ad
  // can be shown.
  if (engine::Engine::hasCurrent()) engine_ = &engine::Engine::current();
  // This has to come before the network is built, since the network receives its settings in its
  // constructor.
  if (headless() && config_.headlessAnswer == "nofill") config_.network.fillPercent = 0;
  network_ = std::make_unique<SimulatedAdNetwork>(config_.network, std::move(post),
                                                  [this](const AdEvent& e) { deliver(e); });
}

// The network's event callback captures this object, so the network is stopped before the members
// are torn down.
ConfigUtilityClient::~ConfigUtilityClient() { network_->stop(); }

// A virtual calendar is the sign of a run without a window.
bool ConfigUtilityClient::headless() const { return engine_ && engine_->calendar().isVirtual(); }

void ConfigUtilityClient::ask(AdRequest what) {
  network_->request(what);
  settle();
}

void ConfigUtilityClient::tell(AdEvent event) {
  network_->raise(event);
  settle();
}

void ConfigUtilityClient::settle() {
  // A run without a window is replayable: whatever was asked of the network is handed over before
  // the frame ends, so its answer runs at the next frame however busy the machine is (asked after
  // this frame's own wait, it would arrive one frame or two later as the worker was quick or not).
  // A window never waits.
  if (headless() && !network_->waitIdle(std::chrono::seconds(2)))
    engine::Log::warning("[Ads] the ad network did not answer within 2 seconds");
}

// The done callback runs at most once: when MediationInitialised is delivered, or from tick when
// the wait runs out, whichever comes first.
void ConfigUtilityClient::initialize(std::function<void()> done) {
  initDone_ = std::move(done);
  initAsked_ = engine_ ? engine_->time().unscaledTime : 0;
  ask(AdRequest::Start);
}

void ConfigUtilityClient::addListener(AdListener* l) {
  // Adding the same listener twice has no effect. The pointers are not owned, so a listener has to
  // be removed before it is destroyed.
  if (std::find(listeners_.begin(), listeners_.end(), l) == listeners_.end()) listeners_.push_back(l);
}

void ConfigUtilityClient::removeListener(AdListener* l) {
  listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), l), listeners_.end());
}

void ConfigUtilityClient::LoadInterstitial() {
  // One load at a time: a call while an ad is ready or on its way is ignored, so callers may
  // repeat it freely.
  if (interLoaded_ || interLoading_ || cleaned_) return;
  interLoading_ = true;
  ask(AdRequest::LoadInterstitial);
}

bool ConfigUtilityClient::IsInterstitialLoaded(int /*place*/) const { return interLoaded_ && !overlayOpen(); }

bool ConfigUtilityClient::ShowInterstitial(int /*place*/, std::function<void(bool)> done) {
  if (!IsInterstitialLoaded(0) || !engine_) {
    // When nothing can be shown the callback gets false before this method returns. Otherwise it
    // gets true later, once the dismissal is delivered, even if the ad was skipped.
    if (done) done(false);
    return false;
  }
  // The loaded ad is used up by showing it; the next load starts when the dismissal is delivered.
  interLoaded_ = false;
  interDone_ = std::move(done);
  openOverlay(Showing::Interstitial);
  tell({AdEventKind::InterstitialShown});
  return true;
}

void ConfigUtilityClient::LoadRewardVideo() {
  if (rewardLoaded_ || rewardLoading_ || cleaned_) return;
  rewardLoading_ = true;
  ask(AdRequest::LoadReward);
}

bool ConfigUtilityClient::IsRewardLoaded() const { return rewardLoaded_ && !overlayOpen(); }

std::uint64_t ConfigUtilityClient::ShowRewardAd() {
  // The result 0 means that no video was shown; a shown one returns the id that its later events
  // carry.
  if (!IsRewardLoaded() || !engine_) return 0;
  rewardLoaded_ = false;
  video_ = ++lastVideo_;
  openOverlay(Showing::Reward);
  tell({AdEventKind::RewardShown, video_});
  return video_;
}

void ConfigUtilityClient::openOverlay(Showing what) {
  showing_ = what;
  videoEnded_ = false;
  shownFor_ = 0;
  const bool reward = what == Showing::Reward;
  // The id is copied for the callback below, so the finish is reported for this video whatever
  // video_ holds by then.
  const std::uint64_t video = video_;
  screen_.openOverlay(
      *engine_, reward ? "Rewarded video" : "Advertisement", config_.videoSeconds, true,
      [this, reward, video] {
        videoEnded_ = true;
        // The network says a video earned its reward as soon as it has played to its end.
        if (reward) tell({AdEventKind::RewardFinished, video});
      },
      [this] { closeOverlay(true); }, [this] { closeOverlay(false); });
}

// Both buttons and the headless answer end here, and the argument makes no difference. A skipped
// reward video differs only in that no RewardFinished was sent before its dismissal.
void ConfigUtilityClient::closeOverlay(bool /*closed*/) {
  if (showing_ == Showing::None) return;
  const Showing was = showing_;
  // Reset before anything else happens, so a second call returns at once and each showing yields a
  // single dismissal.
  showing_ = Showing::None;
  if (engine_) screen_.closeOverlay(*engine_);
  if (was == Showing::Reward) tell({AdEventKind::RewardDismissed, video_});
  else tell({AdEventKind::InterstitialDismissed});
}

void ConfigUtilityClient::ShowBanner(int /*place*/, BannerPosition position) {
  // Only the wish is recorded here; tick draws the strip. Repeated calls ask for a load only while
  // none is ready or under way.
  bannerRequested_ = true;
  bannerVisible_ = true;
  position_ = position;
  if (!bannerLoaded_ && !bannerLoading_ && !cleaned_) {
    bannerLoading_ = true;
    ask(AdRequest::LoadBanner);
  }
}

void ConfigUtilityClient::SetBannerVisibility(bool visible) { bannerVisible_ = visible; }

float ConfigUtilityClient::getSuggestBannerAdHeight() const {
  const float screen = engine_ ? engine_->input().screenSize().y : 0;
  // The configured height is meant for a screen 1920 pixels tall: 150 becomes 75 on one of 960.
  // With no known screen height it is returned unscaled.
  return screen > 0 ? config_.bannerHeight * screen / 1920 : config_.bannerHeight;
}

void ConfigUtilityClient::ForceUpdateBannerPosition(BannerPosition position) { position_ = position; }

void ConfigUtilityClient::CleanUp() {
  // Set first, so deliver ignores events that still arrive after the network has stopped. The
  // waiting callbacks below are dropped without being called.
  cleaned_ = true;
  network_->stop();
  listeners_.clear();
  initDone_ = nullptr;
  interDone_ = nullptr;
}

void ConfigUtilityClient::scheduleRetry(AdRequest what) {
  double now = engine_ ? engine_->time().unscaledTime : 0;
  // The entry only notes the earliest time; tick starts the load at the first frame at or after
  // it.
  retries_.push_back({what, now + config_.retrySeconds});
}

void ConfigUtilityClient::tick(engine::Engine& e) {
  // The engine is taken over on each tick, which also covers a client that was built before any
  // engine existed.
  engine_ = &e;
  if (cleaned_) return;
  // A network on the main loop answers here; its events arrive at the next frame.
  network_->pump();
  settle();
  const double now = e.time().unscaledTime;
  // With a request made at 2 seconds, done runs in the first tick at 5 seconds or later if
  // mediation has not answered.
  if (initDone_ && initAsked_ >= 0 && now - initAsked_ >= kInitWaitSeconds) {
    engine::Log::debug("[Ads] the network's mediation did not answer in time: ads start anyway");
    // Moved out and cleared before the call, so done cannot run twice and may itself start a new
    // initialize.
    auto done = std::move(initDone_);
    initDone_ = nullptr;
    done();
  }
  for (size_t i = 0; i < retries_.size();) {
    if (retries_[i].at > now) {
      ++i;
      continue;
    }
    // Copied out before the erase invalidates the entry. The index then stays put, because the
    // next entry slides into its place.
    AdRequest what = retries_[i].what;
    retries_.erase(retries_.begin() + static_cast<long>(i));
    if (what == AdRequest::LoadReward) LoadRewardVideo();
    else if (what == AdRequest::LoadInterstitial) LoadInterstitial();
  }
  // Applied on every tick, which is why the banner setters only need to store their values.
  screen_.setBanner(e, bannerShown(), getSuggestBannerAdHeight(), position_ == BannerPosition::Top);
  // With nobody to tap, the ad is answered here: "skip" closes it after one second on screen,
  // other answers once the video has ended. "tap" leaves it to the buttons.
  if (showing_ != Showing::None && headless() && config_.headlessAnswer != "tap") {
    shownFor_ += e.time().unscaledDeltaTime;
    if (config_.headlessAnswer == "skip" && shownFor_ >= kHeadlessSkipSeconds) closeOverlay(false);
    else if (config_.headlessAnswer != "skip" && videoEnded_) closeOverlay(true);
  }
}

void ConfigUtilityClient::deliver(const AdEvent& ev) {
  if (cleaned_) return;
  // The loops run over a copy, since a listener may add or remove listeners while it is called.
  // One removed midway still receives the current event.
  const std::vector<AdListener*> ls = listeners_;
  switch (ev.kind) {
    case AdEventKind::ConfigUpdated:
      for (AdListener* l : ls) l->onConfigUpdated();
      break;
    case AdEventKind::MediationInitialised:
      mediationReady_ = true;
      if (initDone_) {
        // Start-up continues before the listeners hear of the mediation. If tick already gave up
        // waiting, the callback is empty and only the listeners are told.
        auto done = std::move(initDone_);
        initDone_ = nullptr;
        done();
      }
      for (AdListener* l : ls) l->onMediationInitialised();
      break;
    case AdEventKind::RewardLoaded:
      // The flags change before the listeners are called, so a listener can show the video
      // straight from onRewardLoaded.
      rewardLoading_ = false;
      rewardLoaded_ = true;
      for (AdListener* l : ls) l->onRewardLoaded();
      break;
    case AdEventKind::RewardFailed:
      rewardLoading_ = false;
      // Loading is already marked as ended, so the repeated request in tick is not turned away as
      // a duplicate.
      scheduleRetry(AdRequest::LoadReward);
      for (AdListener* l : ls) l->onRewardFailed();
      break;
    case AdEventKind::RewardShown:
      for (AdListener* l : ls) l->onRewardShown(ev.video);
      break;
    case AdEventKind::RewardFinished:
      for (AdListener* l : ls) l->onRewardFinished(ev.video);
      break;
    case AdEventKind::RewardClicked:
      for (AdListener* l : ls) l->onRewardClicked();
      break;
    case AdEventKind::RewardDismissed:
      for (AdListener* l : ls) l->onRewardDismissed(ev.video);
      LoadRewardVideo();  // the network loads the next video by itself
      break;
    case AdEventKind::InterstitialLoaded:
      interLoading_ = false;
      interLoaded_ = true;
      for (AdListener* l : ls) l->onInterstitialLoaded();
      break;
    case AdEventKind::InterstitialFailed:
      interLoading_ = false;
      scheduleRetry(AdRequest::LoadInterstitial);
      for (AdListener* l : ls) l->onInterstitialFailed();
      break;
    case AdEventKind::InterstitialShown:
      for (AdListener* l : ls) l->onInterstitialShown();
      break;
    case AdEventKind::InterstitialClicked:
      for (AdListener* l : ls) l->onInterstitialClicked();
      break;
    case AdEventKind::InterstitialDismissed: {
      // Taken out before it is called, so that a callback stored by a new showing inside done is
      // not wiped out.
      auto done = std::move(interDone_);
      interDone_ = nullptr;
      if (done) done(true);
      for (AdListener* l : ls) l->onInterstitialDismissed();
      LoadInterstitial();
      break;
    }
    case AdEventKind::BannerLoaded:
      bannerLoading_ = false;
      bannerLoaded_ = true;
      for (AdListener* l : ls) l->onBannerLoaded();
      break;
    case AdEventKind::BannerFailed:
      // No retry is scheduled for the banner; with the flag cleared, the next ShowBanner asks
      // again.
      bannerLoading_ = false;
      for (AdListener* l : ls) l->onBannerFailed();
      break;
    case AdEventKind::BannerClicked:
      for (AdListener* l : ls) l->onBannerClicked();
      break;
  }
}

}  // namespace platform
