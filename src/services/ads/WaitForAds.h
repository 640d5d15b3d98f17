#pragma once
// The loading overlay before an interstitial: a turning wheel for half to one and a half times
// waitTime, then an interstitial under the same rules as after a level (no ads for a player who
// bought no-ads, none at open level 7, none when nothing is loaded).
#include "engine/core/Behaviour.h"

namespace engine {
class FieldReader;
}

class WaitForAds : public engine::Behaviour {
 public:
  // An in-app purchase is running (the store sets it).
  static inline bool IAPing = false;

  engine::GameObject* Background = nullptr;
  engine::GameObject* Loading = nullptr;
  float waitTime = 2;

  // Reads the fields.
  void readFields(engine::FieldReader& r);
  // Shows the wheel, turns it, then asks for the interstitial.
  void Show();

 private:
  engine::Routine wait(float seconds);
};
