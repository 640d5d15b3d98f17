/*
 * Runs the banner, interstitials and reward videos through one client owned by a singleton that
 * outlives scene changes. awake registers the instance and Init creates the client; no ad is
 * loaded or shown until onClientReady sets ready_, so a banner wish made earlier is kept in
 * bannerWanted_ and applied there. The no-ads preference blocks banners and interstitials but not
 * reward videos. Shown ads come back through the listener methods, which raise the display count
 * in GameDataManager.
 */
#include "services/ads/AdManager.h"

#include <cmath>
#include <ctime>

#include "economy/GameDataManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "level/Settings.h"
#include "platform/ads/ConfigUtilityClient.h"
#include "platform/ads/DummyConfigUtilityClient.h"
#include "services/ads/AdRewardController.h"
#include "services/analytics/AnalyticsReport.h"

namespace {
constexpr float kCanvasReferenceHeight = 1920;

AdManager::ClientFactory& factory() {
  static AdManager::ClientFactory f;
  return f;
}

std::unique_ptr<platform::IConfigUtilityClient> makeClient() {
  // A factory that was set wins over the default client of either build, so it has to be set
  // before awake calls Init.
  if (factory()) return factory()();
#ifdef PLINKORA_NO_ADS
  return std::make_unique<platform::DummyConfigUtilityClient>();
#else
  return std::make_unique<platform::ConfigUtilityClient>(platform::AdClientConfig::FromSettings(Settings::current()));
#endif
}

// The calendar's now in the "en-US" culture: "12/25/2026 3:04:05 PM" (UTC).
std::string usDateTime(std::int64_t utc) {
  std::time_t t = static_cast<std::time_t>(utc);
  std::tm tm{};
  gmtime_r(&t, &tm);
  // Hours 0 and 12 both print as 12, and 15 prints as 3.
  int h = tm.tm_hour % 12 == 0 ? 12 : tm.tm_hour % 12;
  char buf[48];
  std::snprintf(buf, sizeof buf, "%d/%d/%d %d:%02d:%02d %s", tm.tm_mon + 1, tm.tm_mday, tm.tm_year + 1900, h,
                tm.tm_min, tm.tm_sec, tm.tm_hour < 12 ? "AM" : "PM");
  return buf;
}
}  // namespace

AdManager* AdManager::Existing() { return instance_; }

bool AdManager::noAds() const {
  const engine::Prefs& prefs = engine::Prefs::global();
  // The preference is read again only when the global Prefs object or its change count differs,
  // which keeps calls made every frame cheap.
  if (&prefs != noAdsFrom_ || prefs.changes() != noAdsAt_) {
    noAdsFrom_ = &prefs;
    noAdsAt_ = prefs.changes();
    noAds_ = prefs.getInt("noads", 0) == 1;
  }
  return noAds_;
}

AdManager* AdManager::Instance() {
  if (instance_) return instance_;
  if (!engine::Engine::hasCurrent()) return nullptr;
  engine::Engine& e = engine::Engine::current();
  engine::GameObject* o = e.createObject(std::string("(singleton) ") + kSingletonName);
  e.scenes().dontDestroyOnLoad(o);
  o->addComponent<AdManager>();  // awake makes it the instance
  return instance_;
}

void AdManager::SetClientFactory(ClientFactory f) { factory() = std::move(f); }

// A second manager destroys its object before Init, so it never owns a client and its onDestroy
// leaves instance_ alone.
void AdManager::awake() {
  if (instance_ && instance_ != this) {
    engine().destroy(gameObject());
    return;
  }
  instance_ = this;
  Init();
}

void AdManager::Init() {
  configclient_ = makeClient();
  // Both listeners are in place before initialize, so they miss no event it causes.
  configclient_->addListener(this);
  configclient_->addListener(&AdRewardController::Instance());
  configclient_->initialize([this] { onClientReady(); });
}

void AdManager::onClientReady() {
  if (ready_) return;
  ready_ = true;
  // The banner must be created first, because SetBannerVisibility does nothing until
  // didShowBannerAd is set.
  TryShowBannerAd();
  SetBannerVisibility(bannerWanted_);
  configclient_->LoadRewardVideo();
  if (!noAds()) configclient_->LoadInterstitial();
}

void AdManager::update() {
  if (configclient_) configclient_->tick(engine());
}

void AdManager::onApplicationPause(bool paused) {
  if (!paused && configclient_ && !noAds()) startRoutine(restoreBanner());
}

engine::Routine AdManager::restoreBanner() {
  co_await engine::wait(0.25);
  // The client is checked again because time has passed since the resume that started this
  // routine.
  if (configclient_) configclient_->ForceUpdateBannerPosition(platform::BannerPosition::Bottom);
}

void AdManager::onDestroy() {
  if (configclient_) {
    configclient_->removeListener(&AdRewardController::Instance());
    configclient_->CleanUp();
  }
  if (instance_ == this) instance_ = nullptr;
}

bool AdManager::IsRewardADReady() const { return ready_ && configclient_ && configclient_->IsRewardLoaded(); }

bool AdManager::TryShowRewardVideo() {
  if (!IsRewardADReady()) return false;
  std::uint64_t video = configclient_->ShowRewardAd();
  // 0 means no video started; otherwise the number ties the offered reward to this video.
  if (video == 0) return false;
  AdRewardController::Instance().BindVideo(video);
  AnalyticsReport::LogVideoAdsByLevel(true);
  return true;
}

InterstitialState AdManager::interstitialState() const {
  InterstitialState s;
  s.noAds = noAds();
  s.openLevel = GameDataManager::getInstance()->GetOpenLevel();
  s.loaded = ready_ && configclient_ && configclient_->IsInterstitialLoaded(0);
  return s;
}

bool AdManager::IsInterstitialADLoaded() const {
  InterstitialState s = interstitialState();
  return !s.noAds && s.loaded;
}

// True means the routine was started, not that an ad appeared; on false the callback is not
// called.
bool AdManager::TryShowInterstitalAD(std::function<void(bool)> callback) {
  if (!InterstitialAllowed(interstitialState())) return false;
  startRoutine(ShowInterstitialAdCor(std::move(callback)));
  return true;
}

engine::Routine AdManager::ShowInterstitialAdCor(std::function<void(bool)> callback) {
  AnalyticsReport::LogFullAdsByLevel(true);
  // The time is stored before the ad is requested, so it is kept even if nothing is shown.
  engine::Prefs::global().setString(lastShowInterstitalTimeKey, usDateTime(engine().calendar().utcNow()));
  co_await engine::nextFrame();
  if (!configclient_) co_return;
  if (callback) configclient_->ShowInterstitial(0, std::move(callback));
  else configclient_->ShowInterstitial(0);
}

void AdManager::TryShowBannerAd() {
  // The banner is requested once per manager; after that only its visibility changes.
  if (noAds() || didShowBannerAd || !ready_) return;
  didShowBannerAd = true;
  configclient_->ShowBanner(0, platform::BannerPosition::Bottom);
}

void AdManager::ShowBanner() {
  bannerWanted_ = true;
  TryShowBannerAd();
  SetBannerVisibility(true);
}

void AdManager::HideBanner() {
  bannerWanted_ = false;
  SetBannerVisibility(false);
}

void AdManager::SetBannerVisibility(bool visible) {
  if (configclient_ && didShowBannerAd) configclient_->SetBannerVisibility(visible && !noAds());
}

bool AdManager::ShouldShowBannerAD() const { return !noAds(); }

float AdManager::UIBannerAdHeight() const {
  float screen = engine::Engine::hasCurrent() ? engine::Engine::current().input().screenSize().y : 0;
  if (!configclient_ || screen <= 0) return 0;
  // On a screen 2400 pixels high a 150-pixel banner gives 1920 * 0.0625 = 120.
  return kCanvasReferenceHeight * (configclient_->getSuggestBannerAdHeight() / screen);
}

float AdManager::BannerPixelHeight() const {
  if (!configclient_ || !bannerWanted_ || noAds()) return 0;
  return configclient_->getSuggestBannerAdHeight();
}

bool AdManager::DontShowADEveryAgain() const { return noAds(); }

void AdManager::SetDontShowADEveryAgain(bool on) {
  // The no-ads state is only ever switched on here; false is ignored.
  if (!on) return;
  engine::Prefs::global().setInt("noads", 1);
  engine::Prefs::global().save();
  HideBanner();
}

// The screen diagonal in inches decides: 1536 by 2048 pixels at 256 dpi is 6 by 8, so 10, a
// tablet.
bool AdManager::IsTablet(float w, float h, float dpi) {
  if (dpi <= 0) return false;
  return std::sqrt((w / dpi) * (w / dpi) + (h / dpi) * (h / dpi)) > 6.5f;
}

void AdManager::onRewardShown(std::uint64_t) {
  GameDataManager* d = GameDataManager::getInstance();
  d->SetCompleteAdDisplayCount(d->CompleteAdDisplayCount() + 1);
}

void AdManager::onInterstitialShown() {
  GameDataManager* d = GameDataManager::getInstance();
  d->SetCompleteAdDisplayCount(d->CompleteAdDisplayCount() + 1);
}
