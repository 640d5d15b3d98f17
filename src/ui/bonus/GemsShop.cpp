/*
 * Writes the store catalogue onto the shop's pack buttons and keeps the status line in step with
 * the store. Refresh does all the drawing and remembers the state it drew; update compares that
 * with the live state and redraws on a change.
 */
#include "ui/bonus/GemsShop.h"

#include <algorithm>
#include <string>

#include "economy/InitScript.h"
#include "engine/prefs/Prefs.h"
#include "services/store/InAppsIntegration.h"
#include "services/store/StoreCatalogue.h"
#include "ui/Dialogs.h"

void GemsShop::onEnable() { Refresh(); }

void GemsShop::update() {
  // down_ is the opposite of the drawn readiness, so equality means the store has changed since.
  // After a refused purchase the message stays until the next Refresh from elsewhere.
  if (!refused_ && down_ == InAppsIntegration::IsInitialized()) Refresh();
}

void GemsShop::Refresh(bool unavailable) {
  engine::GameObject* root = gameObject();
  const StoreCatalogue catalogue = StoreCatalogue::Current();
  engine::Prefs& prefs = engine::Prefs::global();
  for (const StoreProduct& p : catalogue.products()) {
    std::string at = "Image/Content/" + p.pack;
    // Coin packs are listed at all times, the two others only while they still have something to
    // give.
    bool sold = p.grant == StoreGrant::Coins || (p.grant == StoreGrant::LifeLimit && InitScript::CapOfLife < 12) ||
                (p.grant == StoreGrant::GiftPacks && prefs.getInt(InitScript::HaveBuyedSaleGiftPacks, 0) != 1);
    if (engine::GameObject* o = root->find(at)) o->setActive(sold);
    SetChildText(root, at + "/Count", p.grant == StoreGrant::Coins       ? "x " + std::to_string(p.coins)
                                      : p.grant == StoreGrant::LifeLimit ? "12 lives"
                                                                         : "Gift pack");
    SetChildText(root, at + "/Price", p.price);
  }
  // Which packs also switch the ads off, told from what the store sells.
  int noAdsFrom = 0;
  // Turns false at the first coin pack at or below the threshold; the text then names the smallest
  // pack above it instead of all packs.
  bool everyPack = true;
  for (const StoreProduct& p : catalogue.products())
    if (p.grant == StoreGrant::Coins) {
      if (p.coins > StoreCatalogue::kNoAdsAbove) noAdsFrom = noAdsFrom ? std::min(noAdsFrom, p.coins) : p.coins;
      else everyPack = false;
    }
  SetChildText(root, "Image/NoAds", !noAdsFrom ? ""
                                    : everyPack ? "Every coin pack also removes the ads"
                                                : "Packs of " + std::to_string(noAdsFrom) + " coins or more also remove the ads");
  refused_ = unavailable;
  down_ = !InAppsIntegration::IsInitialized();
  SetChildText(root, "Image/Status", unavailable || down_ ? "Store unavailable" : "");
}
