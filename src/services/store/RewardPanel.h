#pragma once
// The result panel that tells the player what they just got, as the purchase grants and the bonus
// screens reach it: the screens install the panel ("BuyDone") when the game's types register.
#include <functional>

#include "play/boosts/BoostType.h"

// Shows what was got: the kind, the dialog kind (0 "SUCCEED", 1 "FREE COINS", 2 "REWARD"), the count
// and the button mode (0 close only, 1 double by video, 2 get by video). Nothing on a screen without one.
void ShowRewardPanel(BoostType kind, int dlgtype, int cnt, int btnType);
// Installs the panel (null: none).
void SetRewardPanel(std::function<void(BoostType, int, int, int)> show);
