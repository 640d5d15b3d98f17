/*
 * Chooses which lucky-spin buttons a dialog shows and starts the spin behind each. update
 * re-evaluates the choice every frame from the free allowance, the coins and the video readiness.
 * The free and paid handlers open the wheel with a cost that it takes later, while the video
 * handler registers a reward and shows the ad. A spin that gets under way ends in started, which
 * closes a surrounding boost shop.
 */
#include "ui/bonus/LuckOffer.h"

#include <string>

#include "economy/InitScript.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/FieldReader.h"
#include "engine/ui/Button.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdRewardController.h"
#include "fx/SoundBase.h"
#include "play/boosts/BoostShop.h"
#include "services/analytics/AnalyticsReport.h"
#include "ui/Dialogs.h"
#include "ui/bonus/DailyBonusController.h"
#include "ui/bonus/GameStrady.h"

void LuckOffer::readFields(engine::FieldReader& r) {
  luckType = r.choose("luckType", luckType,
                      {{"COIN", LuckType::COIN}, {"MORE_BALL", LuckType::MORE_BALL}, {"LIFE", LuckType::LIFE}});
  FreeBtn = r.object("FreeBtn");
  PayBtn = r.object("PayBtn");
  VideoBtn = r.object("VideoBtn");
  r.read("price", price);
  r.read("oneButton", oneButton);
}

// Drawn once per showing and kept, because a draw in update would make the button flip from frame
// to frame.
void LuckOffer::onEnable() { videoToss_ = oneButton && engine::Random::global().value() < 0.5f; }

bool LuckOffer::freeOffered() const {
  return luckType == LuckType::LIFE ? GameStrady::IsShowFreeLuckTurnTable_Life() : GameStrady::IsShowFreeLuckTurnTable();
}

void LuckOffer::update() {
  const bool free = freeOffered();
  AdManager* ads = AdManager::Existing();
  const bool videoReady = ads && ads->RewardVideoReady();
  // The default for two buttons: both appear as soon as no free spin is offered, even if no video
  // is ready.
  bool video = !free, pay = !free;
  if (oneButton && !free) {
    // With a price of 3, a player holding 2 coins gets the video button when a video is ready; one
    // holding 5 gets it only if the toss says so. Without a ready video the paid button shows,
    // however few the coins.
    video = videoReady && (InitScript::Gems < price || videoToss_);
    pay = !video;
  }
  if (FreeBtn && FreeBtn->activeSelf() != free) FreeBtn->setActive(free);
  // The price text is written only when the button switches on or off, not every frame.
  if (PayBtn && PayBtn->activeSelf() != pay) {
    PayBtn->setActive(pay);
    SetChildText(PayBtn, "Price", std::to_string(price));
  }
  if (VideoBtn) {
    if (VideoBtn->activeSelf() != video) VideoBtn->setActive(video);
    if (auto* b = VideoBtn->getComponent<engine::Button>()) b->interactable = videoReady;
  }
}

// A null reason means a video spin, which is not logged here. Otherwise only the lives wheel
// reports.
void LuckOffer::started(const char* how) {
  if (luckType == LuckType::LIFE && how) AnalyticsReport::FlurryLog(true, "[Coin][Buy]FullLifes", how, "1");
  if (BoostShop* shop = gameObject()->getComponentInParent<BoostShop>()) shop->Close();
}

void LuckOffer::VideoSpin() {
  if (SoundBase* s = SoundBase::Instance) s->Play(s->newtap);
  // The reward kind is offered before the video is requested, so it is in place when the video
  // pays out.
  AdRewardController::Instance().Offer(luckType == LuckType::LIFE ? RewardedAdsType::TurnTableLife
                                                                  : RewardedAdsType::TurnTableBall);
  AdManager* ads = AdManager::Instance();
  if (!ads || !ads->TryShowRewardVideo()) {
    engine::Log::info("[Luck] no video to show for a spin");
    return;
  }
  // Reached only when a video was shown; after a failure the shop stays open for another choice.
  started(nullptr);
}

void LuckOffer::FreeSpin() {
  if (SoundBase* s = SoundBase::Instance) s->Play(s->newtap);
  // Checked again at the press, as the allowance may have changed since update last showed the
  // button.
  if (!freeOffered()) return;
  DailyBonusController::Show(engine(), luckType, {0, true, 0});
  started("freeSpin");
}

void LuckOffer::PaySpin() {
  if (SoundBase* s = SoundBase::Instance) s->Play(s->newtap);
  // Too few coins: the coin shop, nothing charged (PayCoins refuses); the wheel charges when it turns.
  if (InitScript::Gems < price) {
    PayCoins(engine(), price, "a lucky spin");
    return;
  }
  DailyBonusController::Show(engine(), luckType, {price, false, 0});
  started("paySpin");
}
