#include "ui/bonus/BuyDone.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/FieldReader.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "play/GameObjects.h"
#include "ui/AnimationManager.h"
#include "ui/bonus/AddCoins.h"

namespace {
constexpr const char* kTitles[] = {"SUCCEED", "FREE COINS", "REWARD"};

void setText(engine::GameObject* o, const std::string& s) {
  if (auto* t = o ? o->getComponent<engine::Text>() : nullptr) t->setText(s);
}
std::string replaced(std::string s, const std::string& what, const std::string& with) {
  for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + with.size())) s.replace(at, what.size(), with);
  return s;
}
}  // namespace

void BuyDone::readFields(engine::FieldReader& r) {
  icon = r.object("icon");
  title = r.object("title");
  description = r.object("description");
  buyDoneObj = r.object("buyDoneObj");
  noAdObject = r.object("noAdObject");
  rewardAdObject = r.object("rewardAdObject");
  DoubleAdObject = r.object("DoubleAdObject");
  icons = r.sprites("icons");
  r.read("titles", titles);
}

void BuyDone::SetBoostType(BoostType kind, int dlgtype, int cnt, int mode) {
  doubleCount = cnt;
  doubleBoostType = kind;
  btnType = mode;
  const int k = static_cast<int>(kind);
  if (k >= 0 && k <= 11) {
    // No rewarded video is offered yet: the video layouts stay hidden whatever the mode.
    if (noAdObject) noAdObject->setActive(true);
    if (rewardAdObject) rewardAdObject->setActive(false);
    if (DoubleAdObject) DoubleAdObject->setActive(false);
  }
  setText(title, kTitles[dlgtype >= 0 && dlgtype <= 2 ? dlgtype : 0]);
  if (size_t(k) < icons.size())
    if (auto* img = icon ? icon->getComponent<engine::Image>() : nullptr) img->setSprite(icons[size_t(k)]);
  if (size_t(k) < titles.size()) {
    bool counted = kind != BoostType::LifeLimit && kind != BoostType::GiftPacks;
    setText(description, counted ? replaced(titles[size_t(k)], "xxx", std::to_string(cnt)) : titles[size_t(k)]);
  }
  if (buyDoneObj) buyDoneObj->setActive(true);
  gameObject()->setActive(true);
  // Coins fly to the counter; any other reward leaves the flight (and one cut short before) hidden.
  if (auto* fly = gameObject()->getComponentInChildren<AddCoins>(true)) {
    if (kind == BoostType::Coin) fly->startFly(cnt);
    else fly->gameObject()->setActive(false);
  }
}

bool BuyDone::Show(engine::Engine& e, BoostType kind, int dlgtype, int cnt) {
  return Show(e, kind, dlgtype, cnt, kind == BoostType::FullLifes ? 0 : 1);
}

bool BuyDone::Show(engine::Engine& e, BoostType kind, int dlgtype, int cnt, int mode) {
  engine::GameObject* o = FindAny(e, "Canvas/BuyDone");
  auto* panel = o ? o->getComponent<BuyDone>() : nullptr;
  if (!panel) {
    engine::Log::debug("[Dialog] no result panel on this screen");
    return false;
  }
  panel->SetBoostType(kind, dlgtype, cnt, mode);
  return true;
}

void BuyDone::Close() {
  if (auto* m = gameObject()->getComponent<AnimationManager>()) m->CloseMenu();
  else gameObject()->setActive(false);
}
