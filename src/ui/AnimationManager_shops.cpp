// The shop, settings and menu handlers of the dialogs.
#include "economy/InitScript.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "fx/BackgroundMusic.h"
#include "fx/SoundBase.h"
#include "play/GameObjects.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdRewardController.h"
#include "services/analytics/AnalyticsReport.h"
#include "services/store/InAppsIntegration.h"
#include "ui/AnimationManager.h"
#include "ui/Dialogs.h"
#include "ui/LiveShop.h"

namespace {
void tap() {
  if (SoundBase* s = SoundBase::Instance) s->Play(s->newtap);
}

// Flips the 0/1 value under key, saves it and answers the new state.
bool flip(const char* key) {
  engine::Prefs& p = engine::Prefs::global();
  // A key never written reads as 1, so the first flip turns the switch off and stores 0; the next
  // one reads 0 and stores 1.
  bool on = p.getInt(key, 1) != 1;
  p.setInt(key, on ? 1 : 0);
  p.save();
  return on;
}
}  // namespace

void AnimationManager::BuyGems() {
  tap();
  SetActiveAt(engine(), "Canvas/MenuSettings", false);
  ShowDialog(engine(), "GemsShop");
}

void AnimationManager::ShowCoinShop() { ShowDialog(engine(), "GemsShop"); }

void AnimationManager::BuyLifeShop() {
  tap();
  // With every life there the panel opens all the same and says so (it offers no refill then).
  SetActiveAt(engine(), "Canvas/MenuSettings", false);
  ShowDialog(engine(), "LiveShop");
}

void AnimationManager::BuyLife() {
  tap();
  // The price sits on the LiveShop component of this same object, so on another dialog the handler
  // leaves before coins are asked for.
  auto* shop = gameObject()->getComponent<LiveShop>();
  if (!shop) {
    engine::Log::warning("[Lives] \"" + gameObject()->name() + "\" is not a lives shop: nothing bought");
    return;
  }
  // The refill, its report and the closing all depend on the payment; when it fails, this dialog
  // is not closed here.
  if (!PayCoins(engine(), shop->refillPrice, "refilling the lives")) return;
  if (InitScript* p = InitScript::Instance) p->RestoreLifes();
  AnalyticsReport::FlurryLog(true, "[Coin][Buy]FullLifes", "full", "1");
  CloseMenu();
}

void AnimationManager::ShowAds() {
  tap();
  // The reward is offered before the video is requested, so it is already in place when the video
  // runs. The shop then closes without waiting for the result.
  AdRewardController::Instance().Offer(RewardedAdsType::RewardedCoins, 1);
  if (AdManager* ads = AdManager::Instance()) ads->TryShowRewardVideo();
  CloseMenu();
}

void AnimationManager::Buy(const std::string& pack) {
  tap();
  // Once the lives cap is 12 or more, Pack8 ends here before the store is asked, and the shop
  // stays open.
  if (pack == "Pack8" && InitScript::CapOfLife >= 12) return;
  // The answer tells only whether the purchase began, so nothing is granted in this handler.
  bool started = pack == "GiftPacks" ? InAppsIntegration::BuySaleGiftPacks() : InAppsIntegration::Buy(pack);
  if (!started) {
    // The player is told, and the shop stays open.
    SetChildText(gameObject(), "Image/Status", "Store unavailable");
    return;
  }
  CloseMenu();
}

void AnimationManager::ShowSettings(const std::string& panel) {
  tap();
  engine::GameObject* o = FindAny(engine(), "Canvas/" + panel);
  // A panel not found under the Canvas is left to ShowDialog; one that exists is toggled below.
  if (!o) {
    ShowDialog(engine(), panel);
    return;
  }
  o->setActive(!o->activeSelf());
}

void AnimationManager::SoundOff() {
  InitScript::sound = flip("Sound");
  // Silenced through the volume, so the switch can bring the sound back by setting it to 1 again.
  if (SoundBase* s = SoundBase::Instance) s->SetVolume(InitScript::sound ? 1.0f : 0.0f);
  showSwitches();
}

void AnimationManager::MusicOff() {
  InitScript::music = flip("Music");
  if (BackgroundMusic* m = BackgroundMusic::Instance; m && m->audioSource)
    m->audioSource->setVolume(InitScript::music ? 1.0f : 0.0f);
  showSwitches();
}

void AnimationManager::showSwitches() {
  engine::Prefs& p = engine::Prefs::global();
  // Reads the saved value with the same default of 1 as flip, so an untouched switch shows as on
  // and the label agrees with what was stored.
  auto label = [&](const char* path, const char* what, const char* key) {
    SetChildText(gameObject(), path, std::string(what) + (p.getInt(key, 1) == 1 ? ": on" : ": off"));
  };
  label("Image/Sound/Text", "Sound", "Sound");
  label("Image/Music/Text", "Music", "Music");
}

void AnimationManager::Info() {
  SetActiveAt(engine(), "Canvas/MenuSettings", false);
  ShowDialog(engine(), "Tutorial");
}

void AnimationManager::ShowHomeMenuDialog() { ShowDialog(engine(), "HomeMenuDialog"); }
void AnimationManager::ShowMapMenuDialog() { ShowDialog(engine(), "MapMenuDialog"); }
void AnimationManager::ShowGameMenuDialog() { ShowDialog(engine(), "GameMenuDialog"); }

bool AnimationManager::TakeClosingTap(engine::Engine& e) {
  bool now = closingflag && closingFrame == e.time().frameCount;
  // Cleared even when the frame does not match, so a stale flag is dropped: a tap that closed a
  // dialog in frame 100 gives true once in that frame, and false in frame 101.
  closingflag = false;
  return now;
}
