#pragma once
// The store glue, one on every screen: the first one starts the purchase service (the desktop
// stand-in, its pending purchases in the data folder) with the catalogue's products; each screen's
// start asks it to report again what could not be granted before. The shop's buttons start
// purchases here, and completed ones are granted by PurchaseSucceded.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "platform/store/PurchaseService.h"

class InAppsIntegration : public engine::Behaviour {
 public:
  static inline InAppsIntegration* THIS = nullptr;

  // Starts the service when none runs, else reports unconsumed purchases again.
  void awake() override;
  void onDestroy() override;

  // The product ids, in catalogue order.
  static std::vector<std::string> iapids();
  // True once the service is ready.
  static bool IsInitialized();
  // Starts buying a product; false (logged) when the store is not ready or does not sell it.
  static bool BuyProductID(const std::string& productId);
  // A shop button: "Pack1" ... "Pack7" (coins), "Pack8" (the life cap; nothing at cap 12 already).
  // Stores what is waited for, then buys; false when nothing was started.
  static bool Buy(const std::string& pack);
  // The one-time gift pack; false when nothing was started.
  static bool BuySaleGiftPacks();
  // Restoring is for stores that keep non-consumables; ours sells consumables only (logged).
  static void RestorePurchases();
  // True while a purchase answer is on its way from the store.
  static bool Busy();
  // A new run of the game begins (the loading screen): the service of the last run is shut down.
  static void Restart();
  // The running service (started on first use).
  static platform::PurchaseService& Service();
};
