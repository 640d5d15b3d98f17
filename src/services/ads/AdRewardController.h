#pragma once
// Pays rewarded videos. A video offer stores the pending reward (Offer); when the video starts the
// reward is tied to that video (BindVideo); the first finished-with-reward event of that video takes
// it and pays the type's payout row once. A repeated finish, a finish of another video, or a video
// started with no pending reward pays nothing. Payout rows are registered per type (SetPayout); a
// type without a row logs and pays nothing. Everything runs on the main thread; the ledger is also
// locked, so a finish arriving on any thread still pays once.
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/AdListener.h"
#include "play/boosts/BoostType.h"
#include "services/ads/RewardedAdsType.h"

class AdRewardController : public platform::AdListener {
 public:
  using Payout = std::function<void(const AdRewardItem&)>;
  using Reporter = std::function<void(const std::string& event, const std::string& key, const std::string& value)>;

  // The one controller (made on first use).
  static AdRewardController& Instance();
  // Forgets the pending and bound rewards, the payouts and the subscribers (a fresh run in tests).
  static void ResetForTests();

  // What a DoubleReward pays again.
  BoostType doubleBoostType = BoostType::AimBoost;

  // Stores the pending reward (replacing any earlier offer that never showed).
  void Offer(RewardedAdsType type, int count = 1);
  // The pending reward, if any.
  std::optional<AdRewardItem> RewardItem() const;
  // A video started: the pending reward (if any) now belongs to it and is no longer pending.
  void BindVideo(std::uint64_t video);
  // The finished-with-reward event: pays what the video was set up for, once.
  void onShowRewardVideoEnd(std::uint64_t video);
  // Registers the payout row of a type (null removes it).
  void SetPayout(RewardedAdsType type, Payout payout);
  // Sends the analytics that come with a payout (set once by the game).
  void SetReporter(Reporter reporter) { reporter_ = std::move(reporter); }
  // Subscribes to the reward event (raised by the aim and switch rows); returns an id for Unsubscribe.
  int Subscribe(std::function<void(const RewardArgs&)> handler);
  void Unsubscribe(int id);
  // Raises the reward event.
  void RaiseReward(RewardedAdsType type);
  // How many rewards were paid since start (any type).
  int paidCount() const { return paid_; }

  // Listener events.
  void onRewardFinished(std::uint64_t video) override { onShowRewardVideoEnd(video); }

 private:
  AdRewardController() = default;
  void pay(const AdRewardItem& item);

  mutable std::mutex mutex_;
  std::optional<AdRewardItem> pending_;
  std::map<std::uint64_t, AdRewardItem> bound_;  // videos shown with a reward still to pay
  std::map<RewardedAdsType, Payout> payouts_;
  std::vector<std::pair<int, std::function<void(const RewardArgs&)>>> subscribers_;
  int nextSubscriber_ = 1;
  Reporter reporter_;
  int paid_ = 0;
};
