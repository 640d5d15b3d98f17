#pragma once
// Fulfilling a completed purchase, by its product id: coins (a pack of more than 10 coins also
// switches the ads off), the life cap raised from 8 to 12 with full lives, or the gift pack (cap 12,
// full lives and six boosts). Each transaction is granted once: its id is stored with the grant in
// one save, so a duplicate report or a report after a restart grants nothing again.
#include <string>

#include "platform/store/PurchaseService.h"

class StoreCatalogue;

// Grants the purchase; Pending (logged, nothing granted) while the profile is not loaded or the id is
// not in the catalogue, so the store reports it again later.
platform::ProcessResult PurchaseSucceded(const StoreCatalogue& catalogue, const platform::PurchaseRecord& purchase);
// Clears the waiting purchase ("tobuycoins", "tobuylifelimit", "tobuygiftpacks") without saving.
void ClearWaitedPurchase();
// True when the transaction was granted already.
bool PurchaseGranted(const std::string& transaction);
