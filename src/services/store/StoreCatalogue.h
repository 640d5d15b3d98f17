#pragma once
// What the game sells: nine consumable products in a fixed order — seven coin packs ("Pack1" ...
// "Pack7"), the life cap raise ("Pack8") and the one-time gift pack — with their store ids, the coins
// of each pack and the prices shown, all from the deployment settings:
//   store_products   nine ids, comma-separated (default: the game's own ids)
//   store_pack_coins seven whole numbers, the coins of Pack1 ... Pack7
//   store_prices     nine price labels
// A purchase is granted by its product id through this table, never by a label on screen.
#include <optional>
#include <string>
#include <vector>

class Settings;

enum class StoreGrant { Coins, LifeLimit, GiftPacks };

struct StoreProduct {
  int index = 0;           // position in the list (0 ... 8)
  std::string id;          // the store's product id
  std::string pack;        // the shop's name for it: "Pack1" ... "Pack8", "GiftPacks"
  StoreGrant grant = StoreGrant::Coins;
  int coins = 0;           // coins of a coin pack
  std::string price;       // price label
};

class StoreCatalogue {
 public:
  // The catalogue the settings describe; a malformed list keeps the defaults and says so.
  static StoreCatalogue FromSettings(const Settings& s);
  // The catalogue of this run's settings.
  static StoreCatalogue Current();

  // Every product, in order.
  const std::vector<StoreProduct>& products() const { return products_; }
  // The product of a store id, or nothing.
  const StoreProduct* byId(const std::string& id) const;
  // The product of a shop name ("Pack3", "GiftPacks"), or nothing.
  const StoreProduct* byPack(const std::string& pack) const;
  // The store ids, in order.
  std::vector<std::string> ids() const;

  // Coins above which a pack also switches the ads off.
  static constexpr int kNoAdsAbove = 10;

 private:
  std::vector<StoreProduct> products_;
};
