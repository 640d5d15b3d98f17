/*
 * Draws a prize, charges for the spin and plays a wheel animation that ends on the prize already
 * drawn. Show sets the kind and cost, onEnable resets the wheel, comfirmOk draws and stores the
 * prize, and pay hands it out once the tweens complete. Three tables share one segment index:
 * chance, amount and angle. The static flag spined blocks presses and closing from the draw until
 * the payout, and onEnable clears it for a spin that was cut short.
 */
#include "ui/bonus/DailyBonusController.h"

#include <cmath>

#include "economy/InitScript.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Tween.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/FieldReader.h"
#include "engine/ui/Image.h"
#include "level/LevelData.h"
#include "play/GameObjects.h"
#include "play/GamePlay.h"
#include "play/mainscript.h"
#include "services/ads/AdManager.h"
#include "ui/Dialogs.h"
#include "ui/bonus/BuyDone.h"
#include "ui/bonus/GameStrady.h"
#include "ui/bonus/LuckyPrize.h"

DailyBonusController::DailyBonusController() {
  // Each value is the upper end of a segment's share of the draw, so a row must rise and end at
  // 100. For COIN, the bounds 70 and 80 give segment 2 the draws above 70 up to 80.
  luckRateDictionary = {{LuckType::COIN, {30, 70, 80, 82, 95, 100}},
                        {LuckType::MORE_BALL, {30, 55, 65, 70, 80, 100}},
                        {LuckType::LIFE, {50, 90, 92.5f, 95, 97.5f, 100}}};
  // The same index as in the bounds: a COIN draw of 75 wins segment 2, which is 5 coins. Segment 4
  // of MORE_BALL is the blank, worth 0.
  luckRewardDictionary = {{LuckType::COIN, {3, 2, 5, 10, 1, 7}},
                          {LuckType::MORE_BALL, {2, 3, 1, 5, 0, 4}},
                          {LuckType::LIFE, {1, 2, 3, 4, 5, 6}}};
  // The angles follow the picture on each face, so the LIFE row is ordered differently: its
  // segment 0 sits at -120 degrees. A change to one table has to be matched in the other two.
  luckAnagleDictionary = {{LuckType::COIN, {0, -60, -120, -180, -240, -300}},
                          {LuckType::MORE_BALL, {0, -60, -120, -180, -240, -300}},
                          {LuckType::LIFE, {-120, 0, -60, -300, -180, -240}}};
}

void DailyBonusController::readFields(engine::FieldReader& r) {
  zhuanpan = r.object("zhuanpan");
  luckyDialog = r.object("luckyDialog");
  TurnTableBackground = r.object("TurnTableBackground");
  closeButton = r.object("closeButton");
  luckRewardSprites = r.sprites("luckRewardSprites");
  r.read("spinSeconds", spinSeconds);
  r.read("holdSeconds", holdSeconds);
}

// A draw equal to a bound belongs to the lower segment: for MORE_BALL 70 gives segment 3 (5 moves)
// and 70.5 gives segment 4 (nothing). A type without a row makes at() throw.
int DailyBonusController::Choose(LuckType type, float r) const {
  const std::vector<float>& bounds = luckRateDictionary.at(type);
  for (size_t i = 0; i < bounds.size(); ++i)
    if (r <= bounds[i]) return int(i);
  return int(bounds.size()) - 1;
}

bool DailyBonusController::Show(engine::Engine& e, LuckType type, LuckSpinCost cost) {
  engine::GameObject* dialog = FindAny(e, "Canvas/LuckyBonus");
  auto* wheel = dialog ? dialog->getComponentInChildren<DailyBonusController>(true) : nullptr;
  if (!wheel) {
    engine::Log::warning("[Luck] this screen has no lucky wheel");
    return false;
  }
  // Kind and cost are set before the dialog is activated, because onEnable picks the face by the
  // kind.
  wheel->luckytype = type;
  wheel->cost = cost;
  // A dialog that is already active does not change state below, so the reset is called directly.
  if (dialog->activeSelf()) wheel->onEnable();
  dialog->setActive(true);
  return true;
}

void DailyBonusController::onEnable() {
  // Whatever happened to the last spin, its prize is paid and this one can turn.
  if (zhuanpan) engine().tweens().kill(zhuanpan);
  LuckyPrize::PayLeftOver();
  // The flag is static and outlives the wheel object. Left set by a spin that never finished, it
  // would block both the spin button and Close on the next wheel.
  spined = false;
  if (zhuanpan) zhuanpan->setLocalRotation(0);
  // The numeric value of the kind picks the picture, so the sprite list must follow the order of
  // LuckType.
  size_t face = size_t(luckytype);
  if (face < luckRewardSprites.size())
    if (auto* img = TurnTableBackground ? TurnTableBackground->getComponent<engine::Image>() : nullptr)
      img->setSprite(luckRewardSprites[face]);
  if (closeButton) closeButton->setActive(true);
}

void DailyBonusController::comfirmOk() {
  if (spined) return;
  InitScript* profile = InitScript::Instance;
  if (!profile) return;
  // Checked before spined is set, so after a refusal the player can press again or close the
  // wheel.
  if (cost.price > 0 && InitScript::Gems < cost.price) {
    PayCoins(engine(), cost.price, "a lucky spin");
    return;
  }
  spined = true;
  engine::Random& random = engine::Random::global();
  float r = random.range(1.0f, 100.0f);
  choosed = Choose(luckytype, r);
  // Segments are 60 degrees wide, so an offset of at most 27 either way stops at least 3 degrees
  // short of an edge. Segment 2 of COIN at -120 with an offset of 10 ends at -110.
  float angle = luckAnagleDictionary.at(luckytype)[size_t(choosed)] + float(random.range(-27, 27));
  const int amount = luckRewardDictionary.at(luckytype)[size_t(choosed)];
  engine::Log::debug("[Luck]" + std::to_string(choosed) + ":" + std::to_string(int(angle)));
  // What the spin costs and the prize it draws reach the store in one save.
  engine::Prefs& p = engine::Prefs::global();
  if (cost.price > 0) profile->SpendGems(cost.price);
  // The kinds COIN and MORE_BALL share one free-spin counter here; LIFE has its own.
  if (cost.free) (luckytype == LuckType::LIFE ? GameStrady::OnShowLuckTurnTable_Life : GameStrady::OnShowLuckTurnTable)();
  if (cost.gift > 0) p.setInt("gift" + std::to_string(cost.gift), 1);
  // The prize is stored before the wheel moves, so a spin that is interrupted can still be paid by
  // PayLeftOver in onEnable.
  LuckyPrize::Store(luckytype, amount);
  p.save();
  cost = {};
  if (closeButton) closeButton->setActive(false);

  // Without a wheel object there is nothing to animate, and the prize is paid at once.
  if (!zhuanpan) return pay(amount);
  // The face turns five times and a bit, bringing the won segment under the pointer; then a still
  // hold on the wheel (the screen reads as busy), then the prize. Both tweens live on the face, so
  // they end with it.
  engine::Engine& e = engine();
  // Taking off 1800 degrees adds five whole turns without changing where the wheel stops: -110
  // becomes -1910, the same position.
  e.tweens().rotate(zhuanpan, angle - 1800, spinSeconds).setEase(engine::Ease::OutQuart).onComplete([this, &e, amount] {
    e.tweens().rotate(zhuanpan, zhuanpan->localRotation(), holdSeconds).onComplete([this, amount] { pay(amount); });
  });
}

void DailyBonusController::pay(int n) {
  engine::Engine& e = engine();
  InitScript* profile = InitScript::Instance;
  // The stored prize is cleared as it is handed out, so that a later onEnable does not pay it a
  // second time.
  LuckyPrize::Clear();
  switch (luckytype) {
    case LuckType::LIFE: {
      if (profile) profile->AddLife(n);
      engine::Prefs::global().save();
      // Read after the lives were added: a prize that fills the lives shows the full-lives result,
      // which offers no doubling.
      bool full = InitScript::Lifes >= InitScript::CapOfLife;
      BuyDone::Show(e, full ? BoostType::FullLifes : BoostType::LIFE, 0, n, full ? 0 : 1);
      break;
    }
    case LuckType::MORE_BALL:
      engine::Prefs::global().save();
      // The blank segment skips all this: the clearing is saved and the dialog just closes.
      if (n > 0) {
        SetActiveAt(e, "Canvas/MenuPreGameOver", false);
        GamePlay::setGameStatus(GameState::WaitAfterClose);
        // The limit is raised before handleAddNewBalls is called, so the call already finds the
        // new amount.
        LevelData::SetLimitAmount(LevelData::LimitAmount() + float(n));
        if (mainscript* m = mainscript::Instance) m->handleAddNewBalls(true);
        // With a video to offer, the panel offers to double the moves.
        if (AdManager* ads = AdManager::Existing(); ads && ads->RewardVideoReady())
          BuyDone::Show(e, BoostType::AddBallsBoost, 0, n, 1);
      }
      break;
    case LuckType::COIN:
      if (profile) profile->AddGems(n, 1, 1);
      engine::Prefs::global().save();
      BuyDone::Show(e, BoostType::Coin, 1, n, 1);
      break;
  }
  spined = false;
  // Paid: the dialog hides itself last.
  if (luckyDialog) luckyDialog->setActive(false);
}

void DailyBonusController::Close() {
  // While the wheel turns the prize is still owed, so closing waits for pay to hide the dialog.
  if (spined) return;
  if (luckyDialog) luckyDialog->setActive(false);
}
