#pragma once
// When an interstitial may be shown: never in the no-ads state, never while the player's open level
// is 7, and only when the network has one loaded.
struct InterstitialState {
  bool noAds = false;
  int openLevel = 1;
  bool loaded = false;
};

// True when all three rules let an interstitial show.
inline bool InterstitialAllowed(const InterstitialState& s) { return !s.noAds && s.openLevel != 7 && s.loaded; }
