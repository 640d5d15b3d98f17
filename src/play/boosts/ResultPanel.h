#pragma once
// The result panel call everything that grants something goes through (the boost shop, the video
// payouts, the store): the bonus screens install the panel "BuyDone" here once, so the boosts, the ad
// controller and the store reach it without knowing the bonus screens.
#include <functional>

#include "play/boosts/BoostType.h"

// Installs what shows the result panel (kind, dialog kind, count, button mode).
void SetResultPanel(std::function<void(BoostType, int, int, int)> show);
// Shows the result panel for what was got; without an installed panel, "Canvas/BuyDone" is opened
// if the screen has it.
void ShowResultPanel(BoostType kind, int dlgtype, int count, int btnType);
