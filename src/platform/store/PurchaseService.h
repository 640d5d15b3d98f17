#pragma once
// The in-app purchase service as the game sees it: a catalogue of consumable products, a purchase
// started by id, and a listener told on the main thread when the service is ready, when a purchase
// completed (until the game consumes it, it is reported again at every start) and when one failed.
#include <string>
#include <vector>

namespace platform {

// One completed purchase: the store's own transaction id and the product bought.
struct PurchaseRecord {
  std::string transaction;
  std::string product;
};

// What the game answers for a reported purchase: granted (consume it) or not yet (report it again).
enum class ProcessResult { Complete, Pending };

// The game's side of the service; every call arrives on the main thread.
class PurchaseListener {
 public:
  virtual ~PurchaseListener() = default;
  // The service is ready for purchases.
  virtual void OnInitialized() = 0;
  // The service cannot sell anything in this run.
  virtual void OnInitializeFailed(const std::string& reason) = 0;
  // A completed purchase; Pending keeps it unconsumed.
  virtual ProcessResult ProcessPurchase(const PurchaseRecord& purchase) = 0;
  // A purchase was cancelled by the player or refused by the store.
  virtual void OnPurchaseFailed(const std::string& product, const std::string& reason) = 0;
};

class PurchaseService {
 public:
  virtual ~PurchaseService() = default;
  // Registers the consumable products and starts the service; the listener must outlive it.
  virtual void initialize(std::vector<std::string> products, PurchaseListener* listener) = 0;
  // True once OnInitialized was delivered.
  virtual bool isInitialized() const = 0;
  // True when the product is registered and can be bought now.
  virtual bool available(const std::string& product) const = 0;
  // Starts buying a product; the answer comes through the listener.
  virtual void purchase(const std::string& product) = 0;
  // Consumes a purchase the game granted: it is never reported again.
  virtual void consume(const std::string& transaction) = 0;
  // Reports every unconsumed purchase again (after the game became able to grant them).
  virtual void redeliverPending() = 0;
  // True while an answer is on its way to the listener.
  virtual bool busy() const = 0;
};

}  // namespace platform
