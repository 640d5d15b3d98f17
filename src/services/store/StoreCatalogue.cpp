/*
 * Builds the nine-product table from three comma-separated settings and looks products up in it.
 * Each setting is split and checked as a whole, then the lists are joined by position, so entry i
 * of the ids, prices and coins describes the same product. Lookups scan the table in order and
 * return pointers into it.
 */
#include "services/store/StoreCatalogue.h"

#include <sstream>

#include "engine/core/Log.h"
#include "level/Settings.h"

namespace {
constexpr const char* kIds =
    "com.Quorvane.Plinkora.tie1,com.Quorvane.Plinkora.tie2,com.Quorvane.Plinkora.tie5,com.Quorvane.Plinkora.tie10,"
    "com.Quorvane.Plinkora.tie15,com.Quorvane.Plinkora.tie20,com.Quorvane.Plinkora.tie50,com.Quorvane.Plinkora.tie3,"
    "com.Quorvane.Plinkora.tie5.gift";
constexpr const char* kCoins = "10,22,60,130,200,280,750";
constexpr const char* kPrices = "$0.99,$1.99,$4.99,$9.99,$14.99,$19.99,$49.99,$2.99,$4.99";

std::vector<std::string> split(const std::string& text) {
  std::vector<std::string> out;
  std::stringstream in(text);
  // A trailing comma adds no entry, as nothing is left to read after it: "a,b," gives two parts,
  // while "a,,b" gives three with the middle one empty.
  for (std::string part; std::getline(in, part, ',');) {
    size_t a = part.find_first_not_of(' '), b = part.find_last_not_of(' ');
    out.push_back(a == std::string::npos ? "" : part.substr(a, b - a + 1));
  }
  return out;
}

// The list under key when it has n non-empty entries, else the default (and a warning).
std::vector<std::string> list(const Settings& s, const char* key, const char* def, size_t n) {
  std::vector<std::string> v = split(s.text(key, def));
  bool ok = v.size() == n;
  for (const std::string& e : v) ok = ok && !e.empty();
  if (ok) return v;
  engine::Log::warning(std::string("[Store] setting ") + key + " needs " + std::to_string(n) +
                       " comma-separated entries; the defaults are used");
  return split(def);
}

int wholeOr(const std::string& text, int def) {
  try {
    // used is how far stoi read, which exposes trailing text: "10x" reads 2 of 3 characters and
    // gives def. Zero and negative numbers give def too, and text without a number or out of range
    // throws into the catch.
    size_t used = 0;
    int v = std::stoi(text, &used);
    return used == text.size() && v > 0 ? v : def;
  } catch (...) {
    return def;
  }
}
}  // namespace

StoreCatalogue StoreCatalogue::FromSettings(const Settings& s) {
  std::vector<std::string> ids = list(s, "store_products", kIds, 9);
  std::vector<std::string> coins = list(s, "store_pack_coins", kCoins, 7);
  std::vector<std::string> prices = list(s, "store_prices", kPrices, 9);
  std::vector<std::string> defCoins = split(kCoins);
  StoreCatalogue c;
  for (int i = 0; i < 9; ++i) {
    StoreProduct p;
    p.index = i;
    p.id = ids[size_t(i)];
    p.price = prices[size_t(i)];
    if (i < 7) {
      p.pack = "Pack" + std::to_string(i + 1);
      // A bad count falls back for its own pack alone: "x" in third place gives Pack3 the default
      // 60 and leaves the other packs as set.
      p.coins = wholeOr(coins[size_t(i)], std::stoi(defCoins[size_t(i)]));
    } else if (i == 7) {
      p.pack = "Pack8";
      p.grant = StoreGrant::LifeLimit;
    } else {
      p.pack = "GiftPacks";
      p.grant = StoreGrant::GiftPacks;
    }
    c.products_.push_back(p);
  }
  return c;
}

StoreCatalogue StoreCatalogue::Current() { return FromSettings(Settings::current()); }

// The pointer is into this catalogue's own vector, so it must not outlive the catalogue; keep the
// result of Current() in a variable before looking up.
const StoreProduct* StoreCatalogue::byId(const std::string& id) const {
  for (const StoreProduct& p : products_)
    if (p.id == id) return &p;
  return nullptr;
}

const StoreProduct* StoreCatalogue::byPack(const std::string& pack) const {
  for (const StoreProduct& p : products_)
    if (p.pack == pack) return &p;
  return nullptr;
}

std::vector<std::string> StoreCatalogue::ids() const {
  std::vector<std::string> out;
  for (const StoreProduct& p : products_) out.push_back(p.id);
  return out;
}
