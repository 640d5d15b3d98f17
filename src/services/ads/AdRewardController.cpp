/*
 * Keeps a ledger that pays a video's reward at most once. Offer fills the single pending slot,
 * BindVideo moves it into a map keyed by video id, and onShowRewardVideoEnd takes it out of the
 * map and hands it to pay, which runs the type's payout row. Rows may call RaiseReward to tell the
 * subscribers.
 */
#include "services/ads/AdRewardController.h"

#include <memory>

#include "engine/core/Log.h"

namespace {
// Holds the controller through a pointer so that ResetForTests can drop it and the next Instance
// call builds a new one. A reference kept from before the reset is then no longer valid.
std::unique_ptr<AdRewardController>& slot() {
  static std::unique_ptr<AdRewardController> instance;
  return instance;
}
std::mutex& slotMutex() {
  static std::mutex m;
  return m;
}

// The analytics a video spin sends with its payout.
struct SpinReport {
  RewardedAdsType type;
  const char* event;
};
constexpr SpinReport kSpinReports[] = {{RewardedAdsType::TurnTableBall, "[FreeOverSpin]"},
                                       {RewardedAdsType::TurnTableLife, "[Coin][Buy]FullLifes"}};
}  // namespace

AdRewardController& AdRewardController::Instance() {
  std::lock_guard<std::mutex> lock(slotMutex());
  if (!slot()) slot().reset(new AdRewardController());
  return *slot();
}

void AdRewardController::ResetForTests() {
  std::lock_guard<std::mutex> lock(slotMutex());
  slot().reset();
}

void AdRewardController::Offer(RewardedAdsType type, int count) {
  std::lock_guard<std::mutex> lock(mutex_);
  pending_ = AdRewardItem::NewInstance(type, count);
}

std::optional<AdRewardItem> AdRewardController::RewardItem() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return pending_;
}

void AdRewardController::BindVideo(std::uint64_t video) {
  std::lock_guard<std::mutex> lock(mutex_);
  // Id 0 counts as no video, and the offer then stays pending.
  if (!pending_ || video == 0) return;
  bound_[video] = *pending_;
  pending_.reset();
}

void AdRewardController::onShowRewardVideoEnd(std::uint64_t video) {
  AdRewardItem item;
  {
    // The lock must end with this block: pay locks the same mutex, which is not recursive, so
    // calling it from inside would deadlock.
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = bound_.find(video);
    if (it == bound_.end()) {
      engine::Log::debug("[Ads] video " + std::to_string(video) + " finished with nothing to pay");
      return;
    }
    item = it->second;
    bound_.erase(it);  // taken: a second finish of the same video finds nothing
    ++paid_;
  }
  pay(item);
}

void AdRewardController::pay(const AdRewardItem& item) {
  const std::string name(RewardedAdsTypeName(item.type));
  engine::Log::debug("[Ads] reward " + name + " x" + std::to_string(item.count));
  // The spin report goes out before the row is looked up, so it is sent even for a type that has
  // no row.
  for (const SpinReport& r : kSpinReports)
    if (r.type == item.type && reporter_) reporter_(r.event, "adSpin", "1");
  // The row is copied out and run without the lock, so it may call Offer or SetPayout itself, and
  // it stays alive even if it replaces its own entry.
  Payout payout;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = payouts_.find(item.type);
    if (it != payouts_.end()) payout = it->second;
  }
  if (!payout) {
    engine::Log::info("[Ads] no screen pays " + name + " in this build: nothing paid");
    return;
  }
  payout(item);
}

void AdRewardController::SetPayout(RewardedAdsType type, Payout payout) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (payout) payouts_[type] = std::move(payout);
  else payouts_.erase(type);
}

// Ids start at 1 and only grow, so a caller can use 0 for "not subscribed", as the pre-level
// dialog does.
int AdRewardController::Subscribe(std::function<void(const RewardArgs&)> handler) {
  subscribers_.push_back({nextSubscriber_, std::move(handler)});
  return nextSubscriber_++;
}

void AdRewardController::Unsubscribe(int id) {
  std::erase_if(subscribers_, [id](const auto& s) { return s.first == id; });
}

void AdRewardController::RaiseReward(RewardedAdsType type) {
  // Loops over a copy because a handler may subscribe or unsubscribe during the call. A handler
  // removed in that way is still called in this round.
  const auto subscribers = subscribers_;
  for (const auto& [id, handler] : subscribers) handler(RewardArgs{type});
}
