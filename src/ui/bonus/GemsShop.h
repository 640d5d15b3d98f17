#pragma once
// The coin shop "GemsShop": lists the store's products on its pack buttons ("x " + coins and the
// price), hides the life cap pack once the cap is 12 and the gift pack once bought, says which coin
// packs also remove the ads (from the packs sold), and tells the player when the store cannot sell
// ("Store unavailable"; the shop stays open).
#include "engine/core/Behaviour.h"

class GemsShop : public engine::Behaviour {
 public:
  // Shown: writes the list.
  void onEnable() override;
  // Keeps the store's state current (the store starts up in the background).
  void update() override;
  // Writes the list and the store's state (a purchase that could not start calls it too).
  void Refresh(bool unavailable = false);

 private:
  bool down_ = false;
  bool refused_ = false;
};
