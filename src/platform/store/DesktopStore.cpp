/*
 * Splits the purchase service between the main thread, which calls the public methods and hears
 * the listener, and one worker that alone touches the pending file. A request goes to the worker
 * through work, and its answer comes back through toMain. Each request that expects an answer
 * raises inFlight_ before it is queued, and toMain lowers it once the answer was handled, so the
 * two must stay paired.
 */
#include "platform/store/DesktopStore.h"

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"

namespace platform {

DesktopStore::DesktopStore(std::filesystem::path file, Prompt prompt, bool reachable)
    : prompt_(std::move(prompt)), reachable_(reachable), pending_(std::move(file)) {
  // Started in the body, when every member the worker uses has been constructed.
  worker_ = std::thread([this] { run(); });
}

DesktopStore::~DesktopStore() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Set under the lock, so the worker cannot test the flag and then fall asleep past the
    // notification.
    stopping_ = true;
  }
  wake_.notify_all();
  // The worker leaves only with an empty queue, so this waits for all remaining jobs. Only then is
  // alive_ cleared, which drops the answers they posted.
  worker_.join();
  alive_->store(false);
}

void DesktopStore::run() {
  for (;;) {
    std::function<void()> job;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      // The previous job ends here, under the lock, so a caller waiting in work sees a consistent
      // state.
      working_ = false;
      idle_.notify_all();
      wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      if (jobs_.empty()) return;  // stopping, and every queued write is done
      job = std::move(jobs_.front());
      jobs_.pop_front();
      working_ = true;
    }
    // Run without the lock, so the main thread can queue more work during a slow write.
    job();
  }
}

void DesktopStore::work(std::function<void()> job) {
  std::unique_lock<std::mutex> lock(mutex_);
  jobs_.push_back(std::move(job));
  wake_.notify_one();
  // An empty queue is not enough: the last job may have been taken out and still be running.
  if (waitForWorker_) idle_.wait(lock, [this] { return jobs_.empty() && !working_; });
}

void DesktopStore::toMain(std::function<void()> job) {
  // Counted from the worker's side until the main thread ran it (or the store is gone).
  engine::MainThreadQueue::global().post([alive = alive_, this, job = std::move(job)] {
    // The shared flag outlives the store, so it can be tested before anything is read through
    // this.
    if (!alive->load()) return;
    job();
    --inFlight_;
  });
}

void DesktopStore::initialize(std::vector<std::string> products, PurchaseListener* listener) {
  listener_ = listener;
  products_ = {products.begin(), products.end()};
  ++inFlight_;
  work([this] {
    if (!reachable_) {
      toMain([this] { listener_->OnInitializeFailed("PurchasingUnavailable"); });
      return;
    }
    pending_.load();
    std::vector<PurchaseRecord> records = pending_.records();
    // The records are copied into the answer, so the main thread never reads pending_ itself.
    toMain([this, records] {
      // Set before the listener is told, so it may already buy from within OnInitialized.
      initialized_ = true;
      listener_->OnInitialized();
      deliver(records);
    });
  });
}

bool DesktopStore::available(const std::string& product) const {
  return initialized_ && products_.count(product) > 0;
}

void DesktopStore::deliver(std::vector<PurchaseRecord> records) {
  // A purchase answered with Pending is left in the file for the next delivery.
  for (const PurchaseRecord& r : records)
    if (listener_->ProcessPurchase(r) == ProcessResult::Complete) consume(r.transaction);
}

void DesktopStore::purchase(const std::string& product) {
  if (!available(product) || prompting_) {
    engine::Log::warning("[Store] '" + product + "' cannot be bought now");
    if (listener_) listener_->OnPurchaseFailed(product, prompting_ ? "ExistingPurchasePending" : "ProductUnavailable");
    return;
  }
  // Set before the prompt is called, because the prompt may answer at once.
  prompting_ = true;
  prompt_(product, [this, alive = alive_, product](PurchaseAnswer a) {
    if (!alive->load()) return;
    prompting_ = false;
    ++inFlight_;
    work([this, product, a] {
      if (a != PurchaseAnswer::Confirm) {
        std::string reason = a == PurchaseAnswer::Cancel ? "UserCancelled" : "PaymentDeclined";
        toMain([this, product, reason] { listener_->OnPurchaseFailed(product, reason); });
        return;
      }
      // The purchase is written before the listener hears of it, so a kill in between still leaves
      // it to be reported at the next start.
      PurchaseRecord r = pending_.add(product);
      toMain([this, r] { deliver({r}); });
    });
  });
}

void DesktopStore::consume(const std::string& transaction) {
  // Leaves inFlight_ alone, since no answer follows.
  work([this, transaction] { pending_.remove(transaction); });
}

void DesktopStore::redeliverPending() {
  if (!initialized_) return;
  ++inFlight_;
  work([this] {
    std::vector<PurchaseRecord> records = pending_.records();
    toMain([this, records] { deliver(records); });
  });
}

}  // namespace platform
