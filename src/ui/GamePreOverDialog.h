#pragma once
// The out-of-moves dialog: more moves for coins (price and moves set in the scene, shown on its
// button), or give up. The lucky-spin buttons are shown only where the scene has them.
#include "engine/core/Behaviour.h"

namespace engine {
class FieldReader;
}

class GamePreOverDialog : public engine::Behaviour {
 public:
  engine::GameObject* FreeBtn = nullptr;    // free lucky spin
  engine::GameObject* RewardBtn = nullptr;  // lucky spin for a video
  engine::GameObject* PayBtn = nullptr;     // lucky spin for coins
  int continuePrice = 7;                    // coins for more moves
  int continueMoves = 5;                    // moves they buy

  // Reads the spin buttons, the price and the moves.
  void readFields(engine::FieldReader& r);
  // Hides the spin buttons and writes the price and the moves onto the continue button.
  void onEnable() override;
  // Shows "Canvas/MenuPreGameOver"; false when the screen has none.
  static bool Show(engine::Engine& e);
  // Pays continuePrice and adds continueMoves; too few coins: the coin shop, nothing charged.
  void Continue();
};
