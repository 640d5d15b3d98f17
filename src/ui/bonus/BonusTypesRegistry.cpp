/*
 * Connects the bonus screens to the scene loader and to the services that open them. It installs
 * the result panel, registers behaviours with their button handlers, sets the payouts of the two
 * spin videos and adds a reset for a new run. The panel and payout callbacks ask for the current
 * engine when they run, so they do not hold on to the one present at registration.
 */
#include "ui/bonus/BonusTypesRegistry.h"

#include "engine/core/Engine.h"
#include "services/ads/AdPayouts.h"
#include "services/ads/AdRewardController.h"
#include "services/store/RunStart.h"
#include "ui/bonus/AddCoins.h"
#include "ui/bonus/BuyDone.h"
#include "ui/bonus/DailyBonusController.h"
#include "ui/bonus/DaoJuNumber.h"
#include "ui/bonus/GemsShop.h"
#include "ui/bonus/GiftButton.h"
#include "ui/bonus/LuckOffer.h"
#include "ui/bonus/LuckyPrize.h"
#include "ui/bonus/YouHave.h"
#include "ui/bonus/dailyBonus.h"

void registerBonusTypes(engine::BehaviourRegistry& behaviours, engine::HandlerRegistry& handlers) {
  SetResultPanel([](BoostType kind, int dlgtype, int cnt, int btnType) {
    BuyDone::Show(engine::Engine::current(), kind, dlgtype, cnt, btnType);
  });
  behaviours.add<BuyDone>("BuyDone");
  behaviours.add<GemsShop>("GemsShop");
  behaviours.add<AddCoins>("AddCoins");
  handlers.add("BuyDone.Close", &BuyDone::Close);
  handlers.add("BuyDone.OnRewardBtnClick", &BuyDone::OnRewardBtnClick);
  handlers.add("BuyDone.OnDoubleBtnClick", &BuyDone::OnDoubleBtnClick);
  behaviours.add<dailyBonus>("dailyBonus");
  handlers.add("dailyBonus.onSign", &dailyBonus::onSign);
  handlers.add("dailyBonus.gotToMainMenu", &dailyBonus::gotToMainMenu);
  behaviours.add<DailyBonusController>("DailyBonusController");
  handlers.add("DailyBonusController.comfirmOk", &DailyBonusController::comfirmOk);
  handlers.add("DailyBonusController.Close", &DailyBonusController::Close);
  behaviours.add<LuckOffer>("LuckOffer");
  handlers.add("LuckOffer.FreeSpin", &LuckOffer::FreeSpin);
  handlers.add("LuckOffer.PaySpin", &LuckOffer::PaySpin);
  handlers.add("LuckOffer.VideoSpin", &LuckOffer::VideoSpin);
  // A spin video's payout opens the wheel, the video having paid for the spin.
  AdRewardController& rewards = AdRewardController::Instance();
  // The two spin videos open the same wheel and differ in the LuckType: TurnTableBall gives
  // MORE_BALL, TurnTableLife gives LIFE. The reward item itself is not read.
  rewards.SetPayout(RewardedAdsType::TurnTableBall,
                    [](const AdRewardItem&) { DailyBonusController::Show(engine::Engine::current(), LuckType::MORE_BALL); });
  rewards.SetPayout(RewardedAdsType::TurnTableLife,
                    [](const AdRewardItem&) { DailyBonusController::Show(engine::Engine::current(), LuckType::LIFE); });
  behaviours.add<GiftButton>("GiftButton");
  handlers.add("GiftButton.OnClick", &GiftButton::OnClick);
  behaviours.add<YouHave>("YouHave");
  behaviours.add<DaoJuNumber>("DaoJuNumber");
  // The initializer of a function's static runs once per process, so calling registerBonusTypes
  // again does not add the reset twice. The comma expression calls OnNewRun and then yields true
  // for the bool.
  static const bool resetsAdded = (OnNewRun([] {
                                     // These flags are static and would otherwise carry their
                                     // values into the new run; they are cleared before
                                     // PayLeftOver is called.
                                     dailyBonus::haschecked = false;
                                     dailyBonus::putoff = false;
                                     DailyBonusController::spined = false;
                                     LuckyPrize::PayLeftOver();
                                   }),
                                   true);
  (void)resetsAdded;
}
