/*
 * Takes purchases from the shop's buttons to the store and brings the answers back. One service
 * serves the whole process: Service builds it on first use and Restart drops it. Buying first
 * stores what is waited for, in InitScript's statics and in the prefs, and then asks the service,
 * which answers through the listener. A completed purchase goes on to PurchaseSucceded, a failed
 * one clears the waiting state, and both lower WaitForAds::IAPing, which BuyProductID raised.
 */
#include "services/store/InAppsIntegration.h"

#include "economy/InitScript.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/prefs/Prefs.h"
#include "level/Settings.h"
#include "level/Util.h"
#include "platform/store/DesktopStore.h"
#include "platform/store/StorePrompt.h"
#include "services/ads/WaitForAds.h"
#include "services/store/PurchaseSucceded.h"
#include "services/store/StoreCatalogue.h"

namespace {

// The listener lives for the process; the service it listens to is replaced at each new run.
class StoreListener : public platform::PurchaseListener {
 public:
  void OnInitialized() override { engine::Log::debug("OnInitialized: PASS"); }
  void OnInitializeFailed(const std::string& reason) override {
    engine::Log::warning("OnInitializeFailed InitializationFailureReason:" + reason);
  }
  // The result tells the service whether the purchase is finished: Complete ends it, Pending keeps
  // it to be delivered again. The catalogue is read afresh for each answer.
  platform::ProcessResult ProcessPurchase(const platform::PurchaseRecord& p) override {
    engine::Log::debug("ProcessPurchase: PASS. Product: '" + p.product + "'");
    WaitForAds::IAPing = false;
    return PurchaseSucceded(StoreCatalogue::Current(), p);
  }
  void OnPurchaseFailed(const std::string& product, const std::string& reason) override {
    engine::Log::info("OnPurchaseFailed: FAIL. Product: '" + product + "', PurchaseFailureReason: " + reason);
    WaitForAds::IAPing = false;
    // Nothing is on its way any more: what was waited for is forgotten.
    ClearWaitedPurchase();
    engine::Prefs::global().save();
  }
};

// One listener serves each service in turn, so its address stays good when Restart drops a service
// and a new one is built.
StoreListener& listener() {
  static StoreListener l;
  return l;
}

// Holds the one service, null until Service fills it. It is returned by reference so that Service
// can set it and Restart can empty it. Function statics are destroyed in reverse order of their
// making, which is why the queue is touched first.
std::unique_ptr<platform::PurchaseService>& controller() {
  // The queue the store's worker posts to is made first, so at exit it outlives the store.
  static engine::MainThreadQueue& queue = engine::MainThreadQueue::global();
  (void)queue;
  static std::unique_ptr<platform::PurchaseService> service;
  return service;
}

// The desktop prompt: the screen's "StorePrompt" dialog, answered by itself when the settings say so.
void prompt(const std::string& productId, std::function<void(platform::PurchaseAnswer)> answer) {
  // The title comes from what the product grants, so one of 100 coins reads "x 100 coins". A
  // product missing from the catalogue shows its id and no price.
  StoreCatalogue c = StoreCatalogue::Current();
  const StoreProduct* p = c.byId(productId);
  std::string title = !p ? productId
                      : p->grant == StoreGrant::Coins ? "x " + std::to_string(p->coins) + " coins"
                      : p->grant == StoreGrant::LifeLimit ? "12 lives"
                                                          : "Gift pack";
  platform::StorePrompt* shown = platform::StorePrompt::Open(engine::Engine::current(), title, p ? p->price : "", answer);
  // Without a dialog nobody could answer, and the purchase would stay open, so it is failed here.
  if (!shown) {
    engine::Log::warning("[Store] this screen cannot show the purchase prompt: the purchase fails");
    answer(platform::PurchaseAnswer::Fail);
    return;
  }
  std::string automatic = Settings::current().text("store_auto_answer", "");
  if (!automatic.empty()) shown->autoAnswer = automatic;
}

// When the prefs are not persistent the path is empty, so no file in the data folder is named for
// pending purchases.
std::filesystem::path pendingFile() {
  if (!engine::Prefs::global().isPersistent()) return {};
  return std::filesystem::path(Util::PersistentDataPath()) / "store-pending.json";
}

// Saves at once, so the waiting state is on record before the purchase starts.
void setWaited(const char* key, int value) {
  engine::Prefs::global().setInt(key, value);
  engine::Prefs::global().save();
}

// Buys with the waiting state stored; a purchase that could not start forgets it again.
bool buyWaited(const std::string& productId) {
  // A purchase that did not start brings no answer, so the listener would not clear the waiting
  // state; it has to happen here.
  if (InAppsIntegration::BuyProductID(productId)) return true;
  ClearWaitedPurchase();
  engine::Prefs::global().save();
  return false;
}

}  // namespace

platform::PurchaseService& InAppsIntegration::Service() {
  auto& s = controller();
  if (!s) {
    // Setting "store_available" to 0 builds the store as unreachable; a missing setting counts as
    // 1.
    bool reachable = Settings::current().integer("store_available", 1) != 0;
    auto store = std::make_unique<platform::DesktopStore>(pendingFile(), prompt, reachable);
    // A headless run (a virtual calendar) hears the store's answers at the next frame, as fast or
    // as slow as the disk is.
    store->waitForWorker(engine::Engine::hasCurrent() && engine::Engine::current().calendar().isVirtual());
    // The service is put in its slot before initialize runs, so a callback made during it that
    // asks for the service finds this one instead of building a second.
    s = std::move(store);
    s->initialize(iapids(), &listener());
  }
  return *s;
}

void InAppsIntegration::awake() {
  THIS = this;
  // Read before Service is called, because that call creates a missing service. Only one that was
  // already running is asked to deliver its pending purchases again.
  bool running = controller() != nullptr;
  platform::PurchaseService& s = Service();
  if (running) s.redeliverPending();
}

void InAppsIntegration::onDestroy() {
  // The next screen's copy may have set THIS already, so a copy clears the pointer only while it
  // is still its own.
  if (THIS == this) THIS = nullptr;
}

std::vector<std::string> InAppsIntegration::iapids() { return StoreCatalogue::Current().ids(); }

// Looks at the slot directly instead of calling Service, so asking does not start a service.
bool InAppsIntegration::IsInitialized() { return controller() && controller()->isInitialized(); }

bool InAppsIntegration::BuyProductID(const std::string& productId) {
  if (!IsInitialized()) {
    engine::Log::warning("BuyProductID FAIL. Not initialized.");
    return false;
  }
  if (!Service().available(productId)) {
    engine::Log::warning(
        "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
    return false;
  }
  engine::Log::debug("Purchasing product asychronously: '" + productId + "'");
  // Raised before the purchase starts: an answer that came during the call would lower it, and
  // raising it afterwards would leave it up.
  WaitForAds::IAPing = true;
  Service().purchase(productId);
  return true;
}

bool InAppsIntegration::Buy(const std::string& pack) {
  const StoreCatalogue c = StoreCatalogue::Current();
  const StoreProduct* p = c.byPack(pack);
  // The gift pack has its own entry, BuySaleGiftPacks, and is refused here like an unknown pack.
  if (!p || p->grant == StoreGrant::GiftPacks) {
    engine::Log::warning("[Store] the shop sells no '" + pack + "'");
    return false;
  }
  // Called for its warning and its false; returning here means no waiting state is stored for a
  // store that is not ready.
  if (!IsInitialized()) return BuyProductID(p->id);
  // Only one purchase is waited for at a time. Without this, coins chosen earlier would still be
  // noted beside the life cap.
  ClearWaitedPurchase();
  if (p->grant == StoreGrant::LifeLimit) {
    // The product raises the cap to 12, so at 12 there is nothing left to sell.
    if (InitScript::CapOfLife >= 12) return false;
    InitScript::buyLifeLimitTo12 = true;
    setWaited("tobuylifelimit", 1);
  } else {
    // The amount is kept twice, in the static for this run and in the prefs, where it outlasts the
    // run.
    InitScript::waitedPurchaseGems = p->coins;
    setWaited("tobuycoins", p->coins);
  }
  return buyWaited(p->id);
}

bool InAppsIntegration::BuySaleGiftPacks() {
  engine::Log::debug("BuySaleGiftPacks");
  const StoreCatalogue c = StoreCatalogue::Current();
  const StoreProduct* p = c.byPack("GiftPacks");
  if (!IsInitialized()) return BuyProductID(p->id);
  // Follows the same order as Buy: forget the old waiting state, store the new one, then buy.
  ClearWaitedPurchase();
  InitScript::buySaleGiftPacks = true;
  setWaited("tobuygiftpacks", 1);
  return buyWaited(p->id);
}

void InAppsIntegration::RestorePurchases() {
  if (!IsInitialized()) {
    engine::Log::warning("RestorePurchases FAIL. Not initialized.");
    return;
  }
  engine::Log::info("RestorePurchases FAIL. Not supported on this platform. Current = desktop");
}

// Counts as not busy while no service exists, and does not start one.
bool InAppsIntegration::Busy() { return controller() && controller()->busy(); }

// Destroys the service; the next call to Service builds a new one from the settings and catalogue
// of that moment.
void InAppsIntegration::Restart() { controller().reset(); }
