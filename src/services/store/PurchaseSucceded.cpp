/*
 * Turns a completed purchase into coins, lives or boosts, once per transaction. PurchaseSucceded
 * checks the product, the profile and the list of granted transactions, then notes the
 * transaction, clears the waiting state and runs the grant for the product's kind. The helpers
 * below write prefs without saving them, and PurchaseSucceded saves at the end. Its result tells
 * the store whether to finish the purchase or keep it.
 */
#include "services/store/PurchaseSucceded.h"

#include <sstream>
#include <vector>

#include "economy/InitScript.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "play/GameObjects.h"
#include "play/mainscript.h"
#include "play/boosts/BoostSpending.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdPayouts.h"
#include "services/ads/WaitForAds.h"
#include "services/analytics/AnalyticsReport.h"
#include "services/store/StoreCatalogue.h"

namespace {
constexpr const char* kGrantedKey = "store_granted";  // the last transactions granted, ";"-separated
constexpr size_t kGrantedKept = 64;

engine::Prefs& prefs() { return engine::Prefs::global(); }

// The purchase's analytics event, with the screen it happened on (and the level, in one).
void report(const std::string& event) {
  AnalyticsParams params;
  // The event can be reported without an engine, and then goes out with no scene or level.
  if (engine::Engine::hasCurrent()) {
    std::string scene = engine::Engine::current().scenes().activeSceneName();
    params.emplace_back("scene", scene);
    if (scene == "game" && mainscript::Instance) params.emplace_back("level", std::to_string(mainscript::Instance->currentLevel));
  }
  AnalyticsReport::FlurryLog(false, event, params);
}

std::vector<std::string> granted() {
  std::vector<std::string> out;
  std::stringstream in(prefs().getString(kGrantedKey, ""));
  // Empty pieces are skipped, so an empty string gives an empty list and "a;;b" gives a and b.
  for (std::string t; std::getline(in, t, ';');)
    if (!t.empty()) out.push_back(t);
  return out;
}

void noteGranted(const std::string& transaction) {
  std::vector<std::string> all = granted();
  all.push_back(transaction);
  // Keeps the newest 64: when a 65th is added, the oldest at the front goes.
  if (all.size() > kGrantedKept) all.erase(all.begin(), all.end() - long(kGrantedKept));
  std::string text;
  // Joins without a leading separator, "a" and "b" becoming "a;b". A transaction must not contain
  // ";" itself, or it would be split on reading and not be found again.
  for (const std::string& t : all) text += (text.empty() ? "" : ";") + t;
  prefs().setString(kGrantedKey, text);
}

// The static serves this run and the pref the next ones. The cap is raised first so that
// RestoreLifes already runs with 12.
void raiseLifeCap(InitScript& profile) {
  InitScript::CapOfLife = 12;
  prefs().setInt(InitScript::LifeLimitSaveString, 12);
  profile.RestoreLifes();
}

void grantCoins(InitScript& profile, int coins) {
  report("[Coin][Purchase]" + std::to_string(coins));
  // Strictly above: a pack of exactly kNoAdsAbove coins leaves the ads on.
  if (coins > StoreCatalogue::kNoAdsAbove) {
    prefs().setInt("noads", 1);
    prefs().setInt("nobannerads", 1);
    // The prefs are set either way; the banner is hidden at once only if an AdManager already
    // exists.
    if (AdManager* ads = AdManager::Existing()) {
      ads->SetBannerVisibility(false);
      ads->HideBanner();
    }
  }
  profile.AddGems(coins, 0, 0);
  ShowResultPanel(BoostType::Coin, 0, coins, 0);
}

void grantGiftPacks(InitScript& profile) {
  report("[Coin][Purchase][GiftPacks]");
  prefs().setInt(InitScript::HaveBuyedSaleGiftPacks, 1);
  raiseLifeCap(profile);
  const std::pair<BoostType, int> kGifts[] = {
      {BoostType::AimBoost, 1},      {BoostType::SwitchBallsBoost, 1}, {BoostType::ColorBallBoost, 2},
      {BoostType::UpBallBoost, 2},   {BoostType::BombBallBoost, 2},    {BoostType::LineBallBoost, 2}};
  // Ten boosts in all: one each of the first two kinds and two each of the other four.
  for (auto [kind, count] : kGifts) BuyBoost(kind, count, 0);
  engine::Engine& e = engine::Engine::current();
  SetActiveAt(e, "Canvas/Sale", false);
  ShowResultPanel(BoostType::GiftPacks, 0, 1, 0);
}
}  // namespace

// Knows just the transactions that noteGranted kept, the newest 64.
bool PurchaseGranted(const std::string& transaction) {
  for (const std::string& t : granted())
    if (t == transaction) return true;
  return false;
}

// Clears the statics and the prefs together but does not save, so PurchaseSucceded can fold this
// into its single save; other callers save for themselves if they need it.
void ClearWaitedPurchase() {
  InitScript::waitedPurchaseGems = 0;
  InitScript::buyLifeLimitTo12 = false;
  InitScript::buySaleGiftPacks = false;
  prefs().setInt("tobuycoins", 0);
  prefs().setInt("tobuylifelimit", 0);
  prefs().setInt("tobuygiftpacks", 0);
}

// Both checks that return Pending come before anything is written, so a purchase kept for later
// leaves no trace and can be granted in full on its next delivery.
platform::ProcessResult PurchaseSucceded(const StoreCatalogue& catalogue, const platform::PurchaseRecord& purchase) {
  const StoreProduct* product = catalogue.byId(purchase.product);
  if (!product) {
    engine::Log::warning("[Store] purchase " + purchase.transaction + " of unknown product '" + purchase.product +
                         "' kept for later");
    return platform::ProcessResult::Pending;
  }
  InitScript* profile = InitScript::Instance;
  if (!profile) {
    engine::Log::info("[Store] purchase " + purchase.transaction + " kept until the profile is loaded");
    return platform::ProcessResult::Pending;
  }
  // A purchase delivered twice is answered with Complete, so the store can finish it without a
  // second payout.
  if (PurchaseGranted(purchase.transaction)) {
    engine::Log::debug("[Store] purchase " + purchase.transaction + " was granted already");
    return platform::ProcessResult::Complete;
  }
  // The transaction, the grant and the cleared waiting state reach the store in one save.
  noteGranted(purchase.transaction);
  ClearWaitedPurchase();
  // What is granted follows the catalogue entry and not the waiting state, so a purchase delivered
  // in a later run still pays out.
  switch (product->grant) {
    case StoreGrant::Coins: grantCoins(*profile, product->coins); break;
    case StoreGrant::LifeLimit:
      report("[Coin][Purchase][LifeLimit]");
      raiseLifeCap(*profile);
      ShowResultPanel(BoostType::LifeLimit, 0, 1, 0);
      break;
    case StoreGrant::GiftPacks: grantGiftPacks(*profile); break;
  }
  prefs().save();
  return platform::ProcessResult::Complete;
}
