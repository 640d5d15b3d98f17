#pragma once
// The lucky wheel in "LuckyBonus": six segments, won by a draw r in [1, 100] against the kind's
// cumulative bounds, the wheel turning five times and a bit onto the segment's angle in 3 s, the
// prize paid a second after it stops. What a spin costs (coins, a free spin, a gift box) is taken when
// it starts, in one save with the drawn prize; the prize is paid before the dialog hides.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "ui/bonus/LuckType.h"

namespace engine {
class FieldReader;
}

// What a spin costs, taken when it starts.
struct LuckSpinCost {
  int price = 0;     // coins
  bool free = false; // one of the kind's free spins
  int gift = 0;      // the map's gift box after this level ("gift" + level is marked opened)
};

class DailyBonusController : public engine::Behaviour {
 public:
  engine::GameObject* zhuanpan = nullptr;             // the wheel that turns (its face)
  engine::GameObject* luckyDialog = nullptr;          // hidden after the spin
  engine::GameObject* TurnTableBackground = nullptr;  // the wheel face
  engine::GameObject* closeButton = nullptr;          // put off the spin (hidden while it turns)
  std::vector<std::string> luckRewardSprites;         // one face per kind
  LuckType luckytype = LuckType::COIN;
  LuckSpinCost cost;
  int choosed = 0;
  float spinSeconds = 3, holdSeconds = 1;
  static inline bool spined = false;  // a spin is running; further presses are ignored

  std::map<LuckType, std::vector<float>> luckRateDictionary;   // cumulative upper bounds
  std::map<LuckType, std::vector<int>> luckRewardDictionary;   // amounts won
  std::map<LuckType, std::vector<float>> luckAnagleDictionary; // segment angles (degrees)

  // Fills the per-kind tables.
  DailyBonusController();
  // Reads the parts.
  void readFields(engine::FieldReader& r);
  // Shown: the wheel at rest on the kind's face, ready to spin.
  void onEnable() override;

  // Opens the screen's wheel of that kind with what a spin costs; false when the screen has none.
  static bool Show(engine::Engine& e, LuckType type, LuckSpinCost cost = {});
  // The spin button.
  void comfirmOk();
  // Closes the wheel without spinning (nothing was taken).
  void Close();
  // The segment a draw wins: the first bound at or above r, else the last.
  int Choose(LuckType type, float r) const;

 private:
  void pay(int amount);
};
