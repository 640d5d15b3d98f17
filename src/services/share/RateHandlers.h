#pragma once
// The rate dialog's buttons, on the dialog's AnimationManager: rate, write to us or not now on the
// map (then the next level's dialog), rate for coins or not now after running out of moves (then
// the out-of-moves dialog), and the direct rate and mail buttons (then the dialog closes).
#include "engine/scene/HandlerRegistry.h"

// Registers "AnimationManager.RtUs", "MailUs", "RtNoThanks", "CoinRtUs", "CoinRtNoThanks",
// "DirectRtUs" and "DirectMailUs".
void registerRateHandlers(engine::HandlerRegistry& handlers);
