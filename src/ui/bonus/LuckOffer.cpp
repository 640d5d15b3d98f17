#include "ui/bonus/LuckOffer.h"

#include <string>

#include "economy/InitScript.h"
#include "engine/core/Log.h"
#include "engine/scene/FieldReader.h"
#include "engine/ui/Button.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdRewardController.h"
#include "fx/SoundBase.h"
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
}

bool LuckOffer::freeOffered() const {
  return luckType == LuckType::LIFE ? GameStrady::IsShowFreeLuckTurnTable_Life() : GameStrady::IsShowFreeLuckTurnTable();
}

void LuckOffer::update() {
  bool free = freeOffered();
  if (FreeBtn && FreeBtn->activeSelf() != free) FreeBtn->setActive(free);
  if (PayBtn && PayBtn->activeSelf() == free) {
    PayBtn->setActive(!free);
    SetChildText(PayBtn, "Price", std::to_string(price));
  }
  if (VideoBtn) {
    if (VideoBtn->activeSelf() == free) VideoBtn->setActive(!free);
    AdManager* ads = AdManager::Existing();
    if (auto* b = VideoBtn->getComponent<engine::Button>()) b->interactable = ads && ads->RewardVideoReady();
  }
}

void LuckOffer::VideoSpin() {
  if (SoundBase* s = SoundBase::Instance) s->Play(s->newtap);
  AdRewardController::Instance().Offer(luckType == LuckType::LIFE ? RewardedAdsType::TurnTableLife
                                                                  : RewardedAdsType::TurnTableBall);
  AdManager* ads = AdManager::Instance();
  if (!ads || !ads->TryShowRewardVideo()) engine::Log::info("[Luck] no video to show for a spin");
}

void LuckOffer::FreeSpin() {
  if (SoundBase* s = SoundBase::Instance) s->Play(s->newtap);
  if (!freeOffered()) return;
  DailyBonusController::Show(engine(), luckType, {0, true, 0});
}

void LuckOffer::PaySpin() {
  if (SoundBase* s = SoundBase::Instance) s->Play(s->newtap);
  // Too few coins: the coin shop, nothing charged (PayCoins refuses); the wheel charges when it turns.
  if (InitScript::Gems < price) {
    PayCoins(engine(), price, "a lucky spin");
    return;
  }
  DailyBonusController::Show(engine(), luckType, {price, false, 0});
}
