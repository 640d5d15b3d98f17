#pragma once
// Rating and support mail: the store page of the game (rating pays 25 coins when it comes from the
// rate-for-coins offer and that offer is switched on) and a mail to the support address.
#include <string>

class AndroidShare {
 public:
  // Coins the rate-for-coins offer pays.
  static constexpr int kRateCoins = 25;

  // Opens the game's store page; once it was handed off, stores "rted" = 1 and, when not normal
  // (the coin offer) and the setting allows it, adds 25 coins with the "FREE COINS" panel.
  // False (nothing stored or paid) when the page could not be handed off.
  static bool rtUs(bool normalflag);
  // Opens a mail to the support address, subject "Support", body "Edit Your Suggestion".
  static bool mailUs();
  // True unless the settings switch the rate-for-coins offer off ("rate_for_coins").
  static bool rateForCoinsOn();
  // The store page of the game's own package.
  static std::string storePage();
};
