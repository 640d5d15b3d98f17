/*
 * Keeps one prize in the preferences as a type and an amount, where 0 or less means nothing is
 * pending. PayLeftOver reads the pair, clears it, credits the prize and then saves, so the emptied
 * slot and a prize written straight into the store go out in the same save.
 */
#include "ui/bonus/LuckyPrize.h"

#include <algorithm>
#include <string>

#include "economy/InitScript.h"
#include "economy/PlayPrefConstant.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"

namespace LuckyPrize {

namespace {
constexpr const char* kType = "luck_pending_type";
constexpr const char* kAmount = "luck_pending_amount";
}  // namespace

void Store(LuckType type, int amount) {
  engine::Prefs& p = engine::Prefs::global();
  if (type == LuckType::MORE_BALL || amount <= 0) return Clear();
  p.setInt(kType, int(type));
  p.setInt(kAmount, amount);
}

void Clear() {
  engine::Prefs& p = engine::Prefs::global();
  p.setInt(kType, -1);
  p.setInt(kAmount, 0);
}

void PayLeftOver() {
  engine::Prefs& p = engine::Prefs::global();
  int type = p.getInt(kType, -1), amount = p.getInt(kAmount, 0);
  // A pair never stored reads as -1 and 0 and ends here, as does a second call after a payment.
  if (amount <= 0 || (type != int(LuckType::COIN) && type != int(LuckType::LIFE))) return;
  Clear();
  if (InitScript* profile = InitScript::Instance) {
    if (type == int(LuckType::COIN)) profile->AddGems(amount);
    else profile->AddLife(amount);
  } else if (type == int(LuckType::COIN)) {
    p.setInt(PlayPrefConstant::KEY_COIN, p.getInt(PlayPrefConstant::KEY_COIN, 0) + amount);
  } else {
    int cap = p.getInt(InitScript::LifeLimitSaveString, 8);
    // Lives stop at the stored limit, or 8 without one: 7 lives and a prize of 3 give 8.
    p.setInt("Lifes", std::min(cap, p.getInt("Lifes", 0) + amount));
  }
  engine::Log::info("[Luck] the prize of an interrupted spin is paid: " + std::to_string(amount) +
                    (type == int(LuckType::COIN) ? " coins" : " lives"));
  p.save();
}

}  // namespace LuckyPrize
