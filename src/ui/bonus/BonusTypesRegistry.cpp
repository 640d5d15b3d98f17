#include "ui/bonus/BonusTypesRegistry.h"

#include "engine/core/Engine.h"
#include "services/store/RewardPanel.h"
#include "services/store/RunStart.h"
#include "ui/bonus/AddCoins.h"
#include "ui/bonus/BuyDone.h"
#include "ui/bonus/GemsShop.h"
#include "ui/bonus/dailyBonus.h"

void registerBonusTypes(engine::BehaviourRegistry& behaviours, engine::HandlerRegistry& handlers) {
  SetRewardPanel([](BoostType kind, int dlgtype, int cnt, int btnType) {
    BuyDone::Show(engine::Engine::current(), kind, dlgtype, cnt, btnType);
  });
  behaviours.add<BuyDone>("BuyDone");
  behaviours.add<GemsShop>("GemsShop");
  behaviours.add<AddCoins>("AddCoins");
  handlers.add("BuyDone.Close", &BuyDone::Close);
  behaviours.add<dailyBonus>("dailyBonus");
  handlers.add("dailyBonus.onSign", &dailyBonus::onSign);
  handlers.add("dailyBonus.gotToMainMenu", &dailyBonus::gotToMainMenu);
  static const bool resetsAdded = (OnNewRun([] { dailyBonus::haschecked = false; }), true);
  (void)resetsAdded;
}
