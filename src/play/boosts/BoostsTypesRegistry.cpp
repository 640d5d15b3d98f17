/*
 * Ties the string names of the boost behaviours and their button handlers to C++ types and
 * methods, so a scene loader can go from a name to the code. It runs no boost logic and only fills
 * the two registries it is given.
 */
#include "play/boosts/BoostsTypesRegistry.h"

#include "play/boosts/BoostEffectAnimation.h"
#include "play/boosts/BoostProgress.h"
#include "play/boosts/BoostShop.h"
#include "play/boosts/BoostState.h"
#include "play/boosts/BottomBar.h"

void registerBoostsTypes(engine::BehaviourRegistry& behaviours, engine::HandlerRegistry& handlers) {
  behaviours.add<BottomBar>("BottomBar");
  behaviours.add<BoostState>("BoostState");
  behaviours.add<BoostShop>("BoostShop");
  behaviours.add<BoostProgress>("BoostProgress");
  behaviours.add<BoostEffectAnimation>("BoostEffectAnimation");
  // The key and the method pointer meet only here. The compiler does not compare them, so a
  // renamed method keeps its old key until the string is edited too.
  handlers.add("BottomBar.Boost", &BottomBar::Boost);
  handlers.add("BoostShop.BuyBoost", &BoostShop::BuyBoost);
  handlers.add("BoostShop.BuyBoost3", &BoostShop::BuyBoost3);
  handlers.add("BoostShop.MapBuyBoost", &BoostShop::MapBuyBoost);
  handlers.add("BoostShop.MapBuyBoost3", &BoostShop::MapBuyBoost3);
  handlers.add("BoostShop.OnBuyFullLifeBtnClick", &BoostShop::OnBuyFullLifeBtnClick);
  handlers.add("BoostShop.Close", &BoostShop::Close);
}
