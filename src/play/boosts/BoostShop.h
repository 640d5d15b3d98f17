#pragma once
// The boost shop panel ("Canvas/BoostShop"): one kind on show with its picture, title, description
// and the coin prices for one and for three; the game waits while it is open.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "play/GameState.h"
#include "play/boosts/BoostType.h"

namespace engine {
class Engine;
class FieldReader;
}

class BoostShop : public engine::Behaviour {
 public:
  // Per kind, indexed by the kind's value.
  std::vector<std::string> icons, titles, descriptions;
  std::vector<int> prices, prices3;   // coins for one, for three (0: not sold that way)
  engine::GameObject* icon = nullptr;
  engine::GameObject* title = nullptr;
  engine::GameObject* description = nullptr;
  engine::GameObject* price = nullptr;
  engine::GameObject* price3 = nullptr;
  engine::GameObject* leftitem = nullptr;    // buy one
  engine::GameObject* rightitem = nullptr;   // buy three
  engine::GameObject* onlyoneitem = nullptr;     // the lives layout
  engine::GameObject* BuyFullLifeBtn = nullptr;  // refill every life for the FullLifes price
  engine::GameObject* pricelife = nullptr;       // that price's text
  BoostType boostType = BoostType::AimBoost;

  // Reads the tables and the parts.
  void readFields(engine::FieldReader& r);
  // Keeps the game paused while the panel is open.
  void update() override;
  // Opens the shop of the screen on a kind; false (logged) when the screen has none.
  static bool Show(engine::Engine& engine, BoostType type);
  // Pauses the game and fills the panel for the kind.
  void SetBoost(BoostType type);
  // Buy one / buy three for the prices of the table; the panel closes after a purchase. Off the
  // game screen (the map) they are MapBuyBoost / MapBuyBoost3: the extra moves are not sold there.
  void BuyBoost();
  void BuyBoost3();
  void MapBuyBoost();
  void MapBuyBoost3();
  // Refills every life for the FullLifes price; too few coins: the coin shop, nothing charged.
  void OnBuyFullLifeBtnClick();
  // Closes the panel; the game goes on.
  void Close();

  // The price of one (count 1) or three of a kind; 0 when that offer does not exist.
  int PriceOf(BoostType type, int count) const;

 private:
  void buy(int count);
  bool paused_ = false;
};
