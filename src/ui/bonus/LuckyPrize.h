#pragma once
// A lucky spin's prize between the start of the spin and its payment: drawn and stored when the
// wheel starts turning ("luck_pending_type", "luck_pending_amount"), paid and cleared together when
// it stops, and paid at the start of the next run when the game was killed in between. Moves are
// not kept: they belong to the level being played.
#include "ui/bonus/LuckType.h"

namespace LuckyPrize {

// Stores the prize (not saved: the spin saves it with what the spin cost).
void Store(LuckType type, int amount);
// Forgets the stored prize (not saved).
void Clear();
// Pays a prize left by a spin that never ended (the game killed, the wheel hidden) and saves: to the
// profile when one is loaded, else straight into the store.
void PayLeftOver();

}  // namespace LuckyPrize
