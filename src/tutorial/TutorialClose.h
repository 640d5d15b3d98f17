#pragma once
// The close handlers of the tutorial dialogs, on the dialog's AnimationManager: every one closes the
// dialog; the boost tutorials then spend one boost of the kind taught when one is owned, and the
// swap tutorial swaps the launcher balls.
#include "engine/scene/HandlerRegistry.h"

// Registers "AnimationManager.CloseYinDao1" ... "AnimationManager.CloseYinDaoUp".
void registerTutorialCloseHandlers(engine::HandlerRegistry& handlers);
