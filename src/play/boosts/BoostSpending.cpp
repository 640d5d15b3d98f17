/*
 * Keeps the owned boost counts in the preference store and applies boosts to the running level.
 * BuyBoostInShop checks the coins and calls BuyBoost, which charges them and raises the count.
 * SpendBoost applies the effect first and then lowers the count by what was really used. Extra
 * moves go through both in one tap: bought into the count, then spent from it. Each change of a
 * count passes through storeCount, which saves it and has the profile reload its boosts.
 */
#include "play/boosts/BoostSpending.h"

#include <algorithm>
#include <string>

#include "ball/ball.h"
#include "ball/power/SetBoost.h"
#include "board/BallCreator.h"
#include "board/Grid.h"
#include "economy/InitScript.h"
#include "engine/core/Engine.h"
#include "play/GameObjects.h"
#include "engine/core/Log.h"
#include "engine/core/Tween.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/prefs/Prefs.h"
#include "fx/SoundBase.h"
#include "level/BallColor.h"
#include "level/LevelData.h"
#include "play/PlayServices.h"
#include "play/mainscript.h"
#include "services/analytics/AnalyticsReport.h"

namespace {

// Callers here only test the result for null, to tell counted kinds from the rest. The number
// itself is read from the preferences under BoostName.
int InitScript::*countField(BoostType type) {
  switch (type) {
    case BoostType::AimBoost: return &InitScript::AimLineBoost;
    case BoostType::SwitchBallsBoost: return &InitScript::SwitchBallsBoost;
    case BoostType::ColorBallBoost: return &InitScript::ColorBallBoost;
    case BoostType::BombBallBoost: return &InitScript::BombBallBoost;
    case BoostType::LineBallBoost: return &InitScript::LineBallBoost;
    case BoostType::UpBallBoost: return &InitScript::UpBallBoost;
    case BoostType::AddBallsBoost: return &InitScript::AddBallsBoost;
    default: return nullptr;
  }
}

ball* launcherBall() {
  engine::GameObject* o = LauncherBallObject();
  return o ? o->getComponent<ball>() : nullptr;
}

// Counts never go below zero in the store. The save comes before ReloadBoosts, so the profile
// reloads after the new value is written.
void storeCount(BoostType type, int count) {
  engine::Prefs& p = engine::Prefs::global();
  p.setInt(BoostName(type), std::max(count, 0));
  p.save();
  if (InitScript::Instance) InitScript::Instance->ReloadBoosts();
}

void play(engine::AudioClip SoundBase::*clip) {
  if (SoundBase* s = SoundBase::Instance) s->Play(s->*clip);
}

// A boost that cannot apply now shakes its button: a quick turn there and back, twice.
constexpr float kRefusedShakeDegrees = 12;
constexpr float kRefusedShakeSeconds = 0.06f;

}  // namespace

// Null when there is no level, no launcher slot or no ball in it, so callers must check the
// result.
engine::GameObject* LauncherBallObject() {
  mainscript* m = mainscript::Instance;
  Grid* slot = m ? mainscript::SlotOf(m->boxCatapult) : nullptr;
  return slot ? slot->Busy() : nullptr;
}

bool IsPowerKind(BallColor c) {
  return c == BallColor::line || c == BallColor::color || c == BallColor::bomb || c == BallColor::up;
}

void ShakeRefusedBoost(engine::Engine& e, BoostType type) {
  engine::GameObject* slot = FindAny(e, "Canvas/BottomBar/BoostBar/" + std::string(BoostName(type)));
  if (!slot || !slot->activeInHierarchy()) return;
  engine::TweenManager& t = e.tweens();
  t.kill(slot);
  // A repeated tap can stop the previous shake halfway; without this reset the button would turn
  // from, and return to, a tilted angle.
  slot->setLocalRotation(0);
  // Four legs of 0.06 seconds make two round trips in 0.24 seconds and end at the starting angle.
  t.rotate(slot, kRefusedShakeDegrees, kRefusedShakeSeconds).setLoops(4, engine::LoopType::PingPong).setRealTime();
  e.markDirty();
}

int BoostCount(BoostType type) {
  int InitScript::*field = countField(type);
  return field ? engine::Prefs::global().getInt(BoostName(type), 0) : 0;
}

bool SpendBoost(BoostType type) {
  mainscript* m = mainscript::Instance;
  if (!m || !countField(type)) return false;
  // The third slot and the extra moves act on the level, not on the loaded ball, so they work with
  // an empty launcher.
  const bool needsBall = type != BoostType::SwitchBallsBoost && type != BoostType::AddBallsBoost;
  ball* launcher = needsBall ? launcherBall() : nullptr;
  if (needsBall && !launcher) {
    engine::Log::debug("[Boost] " + std::string(BoostName(type)) + ": no launcher ball, nothing spent");
    return false;
  }
  // Recolouring would overwrite the power already loaded. AimBoost changes no colour and so passes
  // this test on a power ball.
  if (RecoloursLauncher(type) && IsPowerKind(launcher->ball_color)) {
    engine::Log::debug("[Boost] " + std::string(BoostName(type)) + ": the launcher ball is a power ball already");
    ShakeRefusedBoost(m->engine(), type);
    return false;
  }
  play(&SoundBase::newpopupin);
  if (InitScript* profile = InitScript::Instance) profile->BoostActivated = true;
  int spent = 0;
  if (type == BoostType::AddBallsBoost) {
    // The limit itself is raised: 20 becomes 25.
    LevelData::SetLimitAmount(LevelData::LimitAmount() + kMovesPerBoost);
    m->handleAddNewBalls(true);
    PlayMovesAnimation(m->engine());
    spent = 1;
  } else if (type == BoostType::SwitchBallsBoost) {
    // With the third slot already on, spent stays 0, so the count is kept and the result is false.
    if (!BallCreator::switch3) {
      BallCreator::switch3 = true;
      m->EnableThirdBall();
      spent = 1;
    }
  } else {
    // The return value is the number used up and is what gets deducted below.
    spent = SetBoost(*launcher, static_cast<int>(type));
  }
  storeCount(type, BoostCount(type) - spent);
  engine::Log::debug("[Boost] spent " + std::string(BoostName(type)) + ": " + std::to_string(spent));
  return spent > 0;
}

bool BuyBoost(BoostType type, int buycnt, int price) {
  InitScript* profile = InitScript::Instance;
  // SpendGems has to come last: it takes the coins, so the profile and the count are checked
  // before it.
  if (!profile || buycnt < 0 || !profile->SpendGems(price)) return false;
  const std::string name(BoostName(type));
  // Read before the purchase for the log: owning 2 and buying 3 gives ",2,3,5".
  const int before = BoostCount(type);
  if (type == BoostType::FullLifes) {
    profile->RestoreLifes();
    PlayServices::Instance().livesRefilled();
  } else if (countField(type)) {
    storeCount(type, before + buycnt);
  }
  if (InitScript::Instance) InitScript::Instance->ReloadBoosts();
  const int after = BoostCount(type);
  const std::string counts = "," + std::to_string(before) + "," + std::to_string(buycnt) + "," + std::to_string(after);
  engine::Log::debug("[Boost][BeforeBuy]" + name + counts);
  engine::Log::debug("[Boost][Buy]" + name + counts);
  engine::Log::debug("[Boost][AfterBuy]" + name + counts);
  return true;
}

void PlayMovesAnimation(engine::Engine& engine) {
  engine::GameObject* moves = FindAny(engine, "Main Camera/Change/Moves");
  if (!moves) return;
  engine::TweenManager& tweens = engine.tweens();
  // A second purchase may come while the last pop-up still runs. Its tweens are stopped and
  // position, scale and alpha are set back, as an earlier run leaves the sprite faded out.
  tweens.kill(moves);
  moves->setActive(true);
  moves->setLocalPosition({0, 0, 0});
  moves->setLocalScale({0.3f, 0.3f, 1});
  if (auto* sprite = moves->getComponent<engine::SpriteRenderer>()) sprite->color.a = 1;
  tweens.scale(moves, {1, 1, 1}, 0.3f).setEase(engine::Ease::OutBack);
  tweens.moveAxis(moves, 1, 0.9f, 1.0f, true).setEase(engine::Ease::OutQuad);
  // The fade waits 0.6 seconds and lasts 0.4, ending together with the one-second rise. The handle
  // covers the object being destroyed before then.
  tweens.fade(moves, 0, 0.4f).setDelay(0.6f).onComplete([h = engine::Handle<engine::GameObject>(moves)] {
    if (engine::GameObject* o = h.get()) o->setActive(false);
  });
}

bool BuyBoostInShop(engine::Engine& engine, BoostType type, int buycnt, int price) {
  play(&SoundBase::newtap);
  if (type == BoostType::AddBallsBoost && buycnt != 1) {
    engine::Log::warning("[Boost] extra moves are sold one boost (5 moves) at a time: nothing bought");
    return false;
  }
  // Tested ahead of BuyBoost so that a lack of coins can lead to the coin shop instead of a plain
  // refusal.
  if (InitScript::Gems < price) {
    if (engine::GameObject* shop = FindAny(engine, "Canvas/GemsShop")) {
      shop->setActive(true);
    } else {
      engine::Log::warning("[Boost] " + std::to_string(price) + " coins needed, " + std::to_string(InitScript::Gems) +
                           " owned: nothing bought (this screen has no coin shop)");
    }
    return false;
  }
  if (!BuyBoost(type, buycnt, price)) return false;
  if (type == BoostType::FullLifes) AnalyticsReport::FlurryLog(true, "[Coin][Buy]FullLifes", "full", "1");
  else if (price > 0) AnalyticsReport::FlurryLog(true, "[Coin][Buy]" + std::string(BoostName(type)));
  // Must follow the purchase, which has just added the one that is spent here: an owned count of 0
  // goes to 1 and back to 0.
  if (type == BoostType::AddBallsBoost) SpendBoost(BoostType::AddBallsBoost);
  return true;
}
