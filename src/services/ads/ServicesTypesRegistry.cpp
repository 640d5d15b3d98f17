/*
 * Registers the behaviours and handlers under text names and installs the payout rows in the same
 * call. The names are matched as text, so renaming a class or method in C++ does not change them,
 * and changing one here breaks whatever refers to it.
 */
#include "services/ads/ServicesTypesRegistry.h"

#include "services/ads/AdBadges.h"
#include "services/ads/AdPayouts.h"
#include "services/ads/BoostShopVideo.h"
#include "services/ads/LevelDialogRecordOrRewardVideo.h"
#include "services/ads/WaitForAds.h"
#include "services/analytics/AttributionReport.h"
#include "services/analytics/LaunchReport.h"

void registerServicesTypes(engine::BehaviourRegistry& behaviours, engine::HandlerRegistry& handlers) {
  InstallAdPayouts();
  behaviours.add<CheckVideo>("CheckVideo");
  behaviours.add<RewardAdBtnManager>("RewardAdBtnManager");
  behaviours.add<ShowNoAds>("ShowNoAds");
  behaviours.add<BannerScreen>("BannerScreen");
  behaviours.add<BannerLift>("BannerLift");
  behaviours.add<WaitForAds>("WaitForAds");
  behaviours.add<LevelDialogRecordOrRewardVideo>("LevelDialogRecordOrRewardVideo");
  behaviours.add<BoostShopVideo>("BoostShopVideo");
  behaviours.add<LaunchReport>("LaunchReport");
  behaviours.add<AttributionReport>("AttributionReport");
  // A handler's name is its behaviour's registered name, a dot and the method name.
  handlers.add("RewardAdBtnManager.OnRewardAdBtnClick", &RewardAdBtnManager::OnRewardAdBtnClick);
  handlers.add("WaitForAds.Show", &WaitForAds::Show);
  // This method takes a text ("aim" or "switch"), unlike Show and Watch, which take nothing.
  handlers.add("LevelDialogRecordOrRewardVideo.onVideoBtnClick", &LevelDialogRecordOrRewardVideo::onVideoBtnClick);
  handlers.add("BoostShopVideo.Watch", &BoostShopVideo::Watch);
}
