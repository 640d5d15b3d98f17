/*
 * Forwards the play code's out-of-moves hook to RateOffers with the current engine.
 */
#include "services/share/RateServices.h"

#include "engine/core/Engine.h"
#include "services/share/RateOffers.h"

bool RateServices::popupGameOverCoinDialog() { return RateOffers::popupGameOverCoinDialog(engine::Engine::current()); }
