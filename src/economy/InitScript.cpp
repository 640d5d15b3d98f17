/*
 * Keeps the player's coins, lives, refill clock and boosts in step with the preference store.
 * awake() copies the store into the class-wide fields, so a new screen's instance picks up what
 * the last one wrote. Coin and life operations change the field, then write and save it; the
 * refill clock is written only when the behaviour is disabled or the application pauses. A level
 * press from the map travels through OnLevelClicked() and the level gates to
 * PopupLevelPlayDialog(), which records the choice and shows the dialog.
 */
#include "economy/InitScript.h"

#include <algorithm>

#include "economy/GameDataManager.h"
#include "economy/LevelEvents.h"
#include "economy/LifeRefill.h"
#include "economy/PlayPrefConstant.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/FieldReader.h"
#include "fx/ClickOverUI.h"
#include "fx/SoundBase.h"
#include "level/LevelData.h"
#include "play/GameObjects.h"

namespace InitScriptName {

namespace {
engine::Prefs& prefs() { return engine::Prefs::global(); }

// The boost kinds by their store key, in load order, with the field each fills.
struct BoostKey {
  const char* key;
  int InitScript::*field;
};
// ReloadBoosts() walks this table, so a boost count missing here is not loaded from the store;
// AddBallsBoost is one such field.
constexpr BoostKey kBoosts[] = {
    {"SwitchBallsBoost", &InitScript::SwitchBallsBoost}, {"ColorBallBoost", &InitScript::ColorBallBoost},
    {"AimBoost", &InitScript::AimLineBoost},             {"BombBallBoost", &InitScript::BombBallBoost},
    {"LineBallBoost", &InitScript::LineBallBoost},       {"UpBallBoost", &InitScript::UpBallBoost},
};
}  // namespace

void InitScript::readFields(engine::FieldReader&) {}

void InitScript::LoadProfile() {
  engine::Prefs& p = prefs();
  DateOfExit = p.getString("DateOfExit", "");
  // Only the upper end is cut, so a stored rest above the maximum cannot make the wait longer than
  // the refill rules allow.
  RestLifeTimer = std::min(p.getFloat("RestLifeTimer", 0), LifeRefill::kMaxRest);
  engine::Log::info("[Profile] DateOfExit '" + DateOfExit + "' RestLifeTimer " + std::to_string(RestLifeTimer));
  Gems = p.getInt(PlayPrefConstant::KEY_COIN, 0);
  Lifes = p.getInt("Lifes", 0);
  CapOfLife = p.getInt(LifeLimitSaveString, 8);
  waitedPurchaseGems = p.getInt("tobuycoins", 0);
  buyLifeLimitTo12 = p.getInt("tobuylifelimit", 0) == 1;
  buySaleGiftPacks = p.getInt("tobuygiftpacks", 0) == 1;
  // Runs once per store, since "Lauched" is set to 1 in the same save. It needs CapOfLife loaded
  // above: with no stored cap the player starts with 8 lives.
  if (p.getInt("Lauched", 0) == 0) {
    FirstTime = true;
    Gems = 25;
    Lifes = CapOfLife;
    p.setInt(PlayPrefConstant::KEY_COIN, Gems);
    p.setInt("Lifes", Lifes);
    p.setInt("Lauched", 1);
    p.setInt("Music", 1);
    p.setInt("Sound", 1);
    p.save();
  }
  sound = p.getInt("Sound", 1) == 1;
  music = p.getInt("Music", 1) == 1;
}

void InitScript::awake() {
  Instance = this;
  LoadProfile();
  if (SoundBase* s = SoundBase::Instance) s->SetVolume(float(prefs().getInt("Sound", 1)));
  ReloadBoosts();
  boostPurchased = false;
}

void InitScript::onEnable() {
  // The listener captures this, so onDisable() must remove it before the object goes away.
  listener_ = MapEvents::LevelSelected.add([this](const LevelReachedEventArgs& a) { OnLevelClicked(a.Number); });
}

void InitScript::onDisable() {
  MapEvents::LevelSelected.remove(listener_);
  listener_ = 0;
  // Leaving the game screen keeps the stamp of leaving the map, so the time of the level counts too.
  engine::Scene* scene = gameObject()->scene();
  saveOnLeave(!(scene && scene->name() == "game"));
}

void InitScript::onDestroy() {
  // Another instance may have taken over Instance in its awake() by now; clearing it
  // unconditionally would cut that one off.
  if (Instance == this) Instance = nullptr;
}

void InitScript::onApplicationPause(bool paused) {
  if (!paused) return;
  saveOnLeave(true);
}

void InitScript::saveOnLeave(bool storeExit) {
  engine::Prefs& p = prefs();
  p.setFloat("RestLifeTimer", RestLifeTimer);
  p.setInt("Lifes", Lifes);
  // The stamp is set before save() below, so clock, lives, coins and leaving time go out in one
  // save.
  if (storeExit) StoreExitNow();
  p.setInt(PlayPrefConstant::KEY_COIN, Gems);
  p.save();
}

void InitScript::StoreExitNow() {
  DateOfExit = LifeRefill::StampText(engine::Engine::current().calendar().utcNow());
  prefs().setString("DateOfExit", DateOfExit);
}

// Reads the class-wide stamp, not the store: a stamp of 1000 with the clock at 1600 gives 600, and
// a stamp ahead of the clock gives 0. An unreadable stamp is replaced in memory only, so the next
// call counts from that moment.
double InitScript::SecondsSinceExit() {
  const engine::CalendarClock& cal = engine::Engine::current().calendar();
  int64_t now = cal.utcNow();
  if (DateOfExit.empty()) return 0;
  auto stamp = LifeRefill::ParseStamp(DateOfExit, cal.localOffset());
  if (!stamp) {
    engine::Log::warning("[Profile] the stored leaving time '" + DateOfExit + "' is unreadable; counting from now");
    DateOfExit = LifeRefill::StampText(now);
    return 0;
  }
  return std::max<double>(0, double(now - *stamp));
}

void InitScript::AddGems(int count, int, int) {
  if (count <= 0) return;
  Gems += count;
  prefs().setInt(PlayPrefConstant::KEY_COIN, Gems);
  prefs().save();
}

void InitScript::AddGemsWithoutPanel(int count) {
  if (count <= 0) return;
  Gems += count;
  GameDataManager::getInstance()->SetCoins(Gems);
}

bool InitScript::SpendGems(int count) {
  // A count of 0 passes: it returns true without the coin sound and leaves the balance as it was.
  if (count < 0 || count > Gems) {
    engine::Log::warning("[Profile] " + std::to_string(count) + " coins asked with " + std::to_string(Gems) +
                         " owned: refused");
    return false;
  }
  if (count >= 1)
    if (SoundBase* s = SoundBase::Instance) s->Play(s->newcoin);
  Gems -= count;
  prefs().setInt(PlayPrefConstant::KEY_COIN, Gems);
  prefs().save();
  return true;
}

void InitScript::AddLife(int count) {
  if (count <= 0) return;
  // With 7 lives, a cap of 8 and a count of 3 this gives 8; the surplus is lost.
  Lifes = std::min(CapOfLife, Lifes + count);
  prefs().setInt("Lifes", Lifes);
  prefs().save();
}

bool InitScript::SpendLife(int count) {
  // Unlike SpendGems(), a count of 0 is refused when no lives are left.
  if (count < 0 || Lifes <= 0 || count > Lifes) {
    engine::Log::warning("[Profile] " + std::to_string(count) + " lives asked with " + std::to_string(Lifes) +
                         " owned: refused");
    return false;
  }
  Lifes -= count;
  prefs().setInt("Lifes", Lifes);
  prefs().save();
  return true;
}

void InitScript::RestoreLifes() {
  Lifes = CapOfLife;
  prefs().setInt("Lifes", Lifes);
  prefs().save();
}

int InitScript::GetLife() {
  if (Lifes > CapOfLife) {
    Lifes = CapOfLife;
    prefs().setInt("Lifes", Lifes);
    prefs().save();
  }
  return Lifes;
}

void InitScript::ReloadBoosts() {
  std::string line = "[Boost]";
  for (const BoostKey& b : kBoosts) {
    int v = prefs().getInt(b.key, 0);
    if (v < 0) {
      v = 0;
      prefs().setInt(b.key, 0);
      prefs().save();
    }
    this->*b.field = v;
    line += std::string(" ") + b.key + "=" + std::to_string(v);
  }
  engine::Log::info(line);
}

void InitScript::PopupLevelPlayDialog(int lvl) {
  GameDataManager* data = GameDataManager::getInstance();
  data->SaveInt(PlayPrefConstant::KEY_OPEN_LEVEL, lvl);
  openLevel = lvl;
  // The played level only rises: after level 12, choosing level 5 changes the open level but
  // leaves 12 here.
  if (data->GetPlayedLevel() < openLevel) data->SetPlayedLevel(openLevel);
  currentTarget = LevelData::GetTarget(lvl);
  SetActiveAt(engine(), "Canvas/MenuPlay", true);
}

void InitScript::OnLevelClicked(int number) {
  engine::Engine& e = engine();
  engine::Input& in = e.input();
  // A press that lands on the interface above the map must not also select the level beneath it.
  if (ClickOverUI::Instance && in.pointerDown() && ClickOverUI::Instance->IsPointerOverUIObject(in.pointerPosition()))
    return;
  engine::GameObject* dialog = FindAny(e, "Canvas/MenuPlay");
  if (dialog && dialog->activeSelf()) return;
  passGates(0, number);
}

// Each gate receives a continuation that starts the next one. With two gates the calls run 0, 1,
// 2, and index 2 opens the dialog. The continuation holds only numbers, not this, so a gate may
// run it after the pressed screen is gone; Instance is looked up at the end and may be null.
void InitScript::passGates(size_t from, int number) {
  if (from >= levelGates.size()) {
    if (Instance) Instance->PopupLevelPlayDialog(number);
    return;
  }
  levelGates[from].second(number, [from, number] { passGates(from + 1, number); });
}

void InitScript::AddLevelGate(const std::string& name, LevelGate gate) {
  // Replacing in place keeps the gate order and stops a repeated registration from running the
  // same gate twice.
  for (auto& [n, g] : levelGates)
    if (n == name) {
      g = std::move(gate);
      return;
    }
  levelGates.emplace_back(name, std::move(gate));
}

}  // namespace InitScriptName
