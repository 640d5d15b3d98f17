#pragma once
// The desktop stand-in of the purchase service. A purchase asks the player through a prompt the game
// draws (confirm, cancel or fail); the store's own work — recording a completed purchase in the
// pending file, reading it at start, consuming — runs on a worker thread, and every answer is handed
// to the main thread (engine::MainThreadQueue) before the listener hears it, as on a phone. A purchase
// stays in the pending file until consumed, so one completed while the game was killed is reported
// again at the next start.
#include <atomic>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <thread>

#include "platform/store/PendingPurchases.h"
#include "platform/store/PurchaseService.h"

namespace platform {

// The player's answer in the purchase prompt.
enum class PurchaseAnswer { Confirm, Cancel, Fail };

class DesktopStore : public PurchaseService {
 public:
  // Shows the prompt for a product and calls `answer` once with the player's choice (on the main thread).
  using Prompt = std::function<void(const std::string& product, std::function<void(PurchaseAnswer)> answer)>;

  // Pending purchases kept at `file` (empty: memory only); `prompt` asks the player; with `reachable`
  // false the service fails to start (a device without a store).
  DesktopStore(std::filesystem::path file, Prompt prompt, bool reachable = true);
  // Finishes the worker's writes; answers still queued for the main thread are dropped.
  ~DesktopStore() override;

  void initialize(std::vector<std::string> products, PurchaseListener* listener) override;
  bool isInitialized() const override { return initialized_; }
  bool available(const std::string& product) const override;
  void purchase(const std::string& product) override;
  void consume(const std::string& transaction) override;
  void redeliverPending() override;
  bool busy() const override { return inFlight_.load() > 0; }
  // With `wait` true every job given to the worker is waited for where it is given, so its answer is
  // queued for the main thread before the frame ends and runs at the next one (headless runs replay
  // alike that way); a window never waits.
  void waitForWorker(bool wait) { waitForWorker_ = wait; }

 private:
  void work(std::function<void()> job);
  void toMain(std::function<void()> job);
  void deliver(std::vector<PurchaseRecord> records);
  void run();

  Prompt prompt_;
  bool reachable_;
  PendingPurchases pending_;           // worker thread only
  std::set<std::string> products_;
  PurchaseListener* listener_ = nullptr;
  bool initialized_ = false;
  bool prompting_ = false;
  std::shared_ptr<std::atomic<bool>> alive_ = std::make_shared<std::atomic<bool>>(true);
  std::atomic<int> inFlight_{0};

  std::mutex mutex_;
  std::condition_variable wake_, idle_;
  std::deque<std::function<void()>> jobs_;
  bool stopping_ = false;
  bool working_ = false;
  bool waitForWorker_ = false;
  std::thread worker_;
};

}  // namespace platform
