#include "ui/bonus/BonusTypesRegistry.h"

#include "engine/core/Engine.h"
#include "services/store/RewardPanel.h"
#include "ui/bonus/AddCoins.h"
#include "ui/bonus/BuyDone.h"
#include "ui/bonus/GemsShop.h"

void registerBonusTypes(engine::BehaviourRegistry& behaviours, engine::HandlerRegistry& handlers) {
  SetRewardPanel([](BoostType kind, int dlgtype, int cnt, int btnType) {
    BuyDone::Show(engine::Engine::current(), kind, dlgtype, cnt, btnType);
  });
  behaviours.add<BuyDone>("BuyDone");
  behaviours.add<GemsShop>("GemsShop");
  behaviours.add<AddCoins>("AddCoins");
  handlers.add("BuyDone.Close", &BuyDone::Close);
}
