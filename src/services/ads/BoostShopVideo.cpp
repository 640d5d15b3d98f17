/*
 * Offers the boost on show in the shop in return for a video. On each update the button's scale
 * follows the video's readiness and the shop's kind, and Watch repeats those checks before it
 * stores the offer and asks for the video. Both find the shop by searching up from the button's
 * object, so without a shop the button stays hidden.
 */
#include "services/ads/BoostShopVideo.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "play/boosts/BoostShop.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdRewardController.h"

namespace {
BoostShop* shopOf(engine::GameObject* o) { return o ? o->getComponentInParent<BoostShop>() : nullptr; }
}  // namespace

std::optional<RewardedAdsType> BoosterVideoType(BoostType kind) {
  switch (kind) {
    case BoostType::AimBoost: return RewardedAdsType::BoosterAim;
    case BoostType::SwitchBallsBoost: return RewardedAdsType::BoosterSwitch;
    case BoostType::ColorBallBoost: return RewardedAdsType::BoosterColor;
    case BoostType::BombBallBoost: return RewardedAdsType::BoosterBomb;
    case BoostType::LineBallBoost: return RewardedAdsType::BoosterLine;
    case BoostType::UpBallBoost: return RewardedAdsType::BoosterUp;
    default: return std::nullopt;
  }
}

void BoostShopVideo::update() {
  BoostShop* shop = shopOf(gameObject());
  // Existing is used so that drawing the shop does not create the ad controller.
  AdManager* ads = AdManager::Existing();
  const bool on = shop && ads && ads->RewardVideoReady() && BoosterVideoType(shop->boostType);
  const float s = on ? 1.0f : 0.0f;
  if (gameObject()->localScale().x != s) {
    gameObject()->setLocalScale({s, s, 1});
    engine().markDirty();
  }
}

void BoostShopVideo::Watch() {
  BoostShop* shop = shopOf(gameObject());
  auto type = shop ? BoosterVideoType(shop->boostType) : std::nullopt;
  AdManager* ads = AdManager::Instance();
  if (!type || !ads || !ads->RewardVideoReady()) return;
  AdRewardController::Instance().Offer(*type, 1);
  // The shop closes only when a video really started; otherwise it stays open.
  if (ads->TryShowRewardVideo()) shop->Close();
}
