/*
 * Shows one boost kind with its prices and carries a purchase through to the result panel. Show
 * finds the screen's panel and SetBoost fills it from tables indexed by the kind's value, hiding
 * offers that have no price. The buy buttons all end in buy, which checks the offer, leaves the
 * payment to BuyBoostInShop, closes the panel and shows what was got. paused_ records whether this
 * panel paused the game, and thus whether Close has to release it.
 */
#include "play/boosts/BoostShop.h"

#include "engine/core/Engine.h"
#include "play/GameObjects.h"
#include "engine/core/Log.h"
#include "engine/scene/FieldReader.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "play/GamePlay.h"
#include "play/boosts/BoostSpending.h"
#include "play/boosts/ResultPanel.h"
#include "play/mainscript.h"

namespace {
// A table may be shorter than the list of kinds: a kind beyond its end gets the fallback. For
// prices that is 0, which means not sold.
template <class T>
T entry(const std::vector<T>& v, BoostType type, T fallback) {
  size_t i = static_cast<size_t>(type);
  return i < v.size() ? v[i] : fallback;
}
void setText(engine::GameObject* o, const std::string& s) {
  if (auto* t = o ? o->getComponent<engine::Text>() : nullptr) t->setText(s);
}
}  // namespace

void BoostShop::readFields(engine::FieldReader& r) {
  icons = r.sprites("icons");
  r.read("titles", titles);
  r.read("descriptions", descriptions);
  r.read("prices", prices);
  r.read("prices3", prices3);
  icon = r.object("icon");
  title = r.object("title");
  description = r.object("description");
  price = r.object("price");
  price3 = r.object("price3");
  leftitem = r.object("leftitem");
  rightitem = r.object("rightitem");
  onlyoneitem = r.object("onlyoneitem");
  BuyFullLifeBtn = r.object("BuyFullLifeBtn");
  pricelife = r.object("pricelife");
}

// Pause is set again if other code changes the state while the panel holds the game.
void BoostShop::update() {
  if (paused_ && GamePlay::Instance && GamePlay::GameStatus() != GameState::Pause)
    GamePlay::setGameStatus(GameState::Pause);
}

bool BoostShop::Show(engine::Engine& engine, BoostType type) {
  engine::GameObject* panel = FindAny(engine, "Canvas/BoostShop");
  BoostShop* shop = panel ? panel->getComponent<BoostShop>() : nullptr;
  if (!shop) {
    engine::Log::warning("[Boost] this screen has no boost shop");
    return false;
  }
  shop->SetBoost(type);
  return true;
}

// Only a count of 3 selects the second table; any other count reads the price for one.
int BoostShop::PriceOf(BoostType type, int count) const {
  return entry(count == 3 ? prices3 : prices, type, 0);
}

void BoostShop::SetBoost(BoostType type) {
  // Only a running game is paused. Opened in another state, the panel leaves that state alone,
  // both here and in Close.
  paused_ = GamePlay::Instance && GamePlay::GameStatus() == GameState::Playing;
  if (paused_) GamePlay::setGameStatus(GameState::Pause);
  boostType = type;
  gameObject()->setActive(true);
  if (auto* img = icon ? icon->getComponent<engine::Image>() : nullptr) img->setSprite(entry(icons, type, std::string()));
  // A kind without a title in the table shows its internal name.
  setText(title, entry(titles, type, std::string(BoostName(type))));
  setText(description, entry(descriptions, type, std::string()));
  setText(price, std::to_string(PriceOf(type, 1)));
  setText(price3, std::to_string(PriceOf(type, 3)));
  const bool lives = type == BoostType::FullLifes;
  if (onlyoneitem) onlyoneitem->setActive(lives);
  if (BuyFullLifeBtn) BuyFullLifeBtn->setActive(lives && PriceOf(type, 1) > 0);
  setText(pricelife, std::to_string(PriceOf(type, 1)));
  if (leftitem) leftitem->setActive(!lives && PriceOf(type, 1) > 0);
  // The extra-moves boost comes one at a time: five moves for the price of one.
  if (rightitem) rightitem->setActive(!lives && type != BoostType::AddBallsBoost && PriceOf(type, 3) > 0);
}

void BoostShop::BuyBoost() { buy(1); }
void BoostShop::BuyBoost3() { buy(3); }
void BoostShop::MapBuyBoost() { buy(1); }
void BoostShop::MapBuyBoost3() { buy(3); }

// Guards against a tap while another kind is on show, since buy sells whatever boostType holds.
void BoostShop::OnBuyFullLifeBtnClick() {
  if (boostType != BoostType::FullLifes) return;
  buy(1);
}

void BoostShop::buy(int count) {
  const int cost = PriceOf(boostType, count);
  // Extra moves are spent the moment they are bought: only a level can take them.
  const bool movesOffLevel = boostType == BoostType::AddBallsBoost && !mainscript::Instance;
  // Checked before any coins move, so an offer that SetBoost hides is refused here too.
  if (cost <= 0 || (count == 3 && boostType == BoostType::AddBallsBoost) || movesOffLevel) {
    engine::Log::warning("[Boost] " + std::string(BoostName(boostType)) + " is not sold by " + std::to_string(count));
    return;
  }
  // On a refusal the panel stays open on the same kind, so the player can try again.
  if (!BuyBoostInShop(engine(), boostType, count, cost)) return;
  if (boostType == BoostType::AddBallsBoost)
    if (engine::GameObject* add = FindAny(engine(), "Canvas/BottomBar/AddTenBall")) add->setActive(false);
  Close();
  // Extra moves come kMovesPerBoost to a purchase; the panel offers to double what was got by a video.
  const bool lives = boostType == BoostType::FullLifes;
  const int got = boostType == BoostType::AddBallsBoost ? kMovesPerBoost : count;
  ShowResultPanel(boostType, 0, got, lives ? 0 : 1);
}

void BoostShop::Close() {
  // The state goes to WaitAfterClose rather than straight to Playing. paused_ must be cleared as
  // well, or update would pause the game again.
  if (paused_ && GamePlay::Instance) GamePlay::setGameStatus(GameState::WaitAfterClose);
  paused_ = false;
  gameObject()->setActive(false);
}
