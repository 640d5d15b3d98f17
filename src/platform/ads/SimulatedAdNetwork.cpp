/*
 * Turns ad requests and raised events into callbacks handed to the post function. Both go into one
 * queue and are handled in the order they came, by run on the worker or by pump on its caller's
 * thread. One mutex guards the queue and the stopping and busy flags; it is released before a job
 * is handled.
 */
#include "platform/ads/SimulatedAdNetwork.h"

namespace platform {

SimulatedAdNetwork::SimulatedAdNetwork(AdNetworkConfig config, Post post, Deliver deliver)
    : config_(config), post_(std::move(post)), deliver_(std::move(deliver)), rng_(config.seed * 2 + 1) {
  if (config_.ownThread) worker_ = std::thread([this] { run(); });
}

SimulatedAdNetwork::~SimulatedAdNetwork() { stop(); }

void SimulatedAdNetwork::stop() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (stopping_ && !worker_.joinable()) return;
    stopping_ = true;
  }
  wake_.notify_all();
  idle_.notify_all();
  // A thread cannot join itself, so a stop made on the worker skips the join.
  if (worker_.joinable() && worker_.get_id() != std::this_thread::get_id()) worker_.join();
  // The main thread runs the posted jobs, and it is the one stopping us: no job runs meanwhile.
  *alive_ = false;
}

void SimulatedAdNetwork::request(AdRequest what) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (stopping_) return;
    jobs_.push_back({true, what, {}});
  }
  wake_.notify_one();
}

void SimulatedAdNetwork::raise(AdEvent event) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (stopping_) return;
    jobs_.push_back({false, AdRequest::Start, event});
  }
  wake_.notify_one();
}

// A 64-bit LCG with an xorshift output, as the engine's random source.
bool SimulatedAdNetwork::filled() {
  // The remainder is 0 to 99: at 40 percent a draw of 39 is filled and one of 40 is not, while 100
  // fills every request and 0 none.
  rng_ = rng_ * 6364136223846793005ULL + 1442695040888963407ULL;
  std::uint64_t x = rng_ ^ (rng_ >> 29);
  return static_cast<int>((x >> 33) % 100) < config_.fillPercent;
}

void SimulatedAdNetwork::emit(const AdEvent& event) {
  // The job holds copies and a weak pointer instead of this, so it can still run after the network
  // is destroyed.
  std::weak_ptr<bool> alive = alive_;
  Deliver deliver = deliver_;
  post_([alive, deliver, event] {
    auto a = alive.lock();
    if (a && *a) deliver(event);
  });
}

bool SimulatedAdNetwork::waitIdle(std::chrono::milliseconds timeout) {
  if (!config_.ownThread) {
    pump();
    return true;
  }
  std::unique_lock<std::mutex> lock(mutex_);
  // An empty queue is not enough, as the worker may still be handling the job it took out.
  // Stopping also ends the wait with true.
  return idle_.wait_for(lock, timeout, [this] { return stopping_ || (jobs_.empty() && !busy_); });
}

void SimulatedAdNetwork::run() {
  for (;;) {
    Job job;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      busy_ = false;
      idle_.notify_all();
      wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      if (stopping_) return;
      job = jobs_.front();
      jobs_.pop_front();
      busy_ = true;
    }
    handle(job);
  }
}

void SimulatedAdNetwork::pump() {
  if (config_.ownThread) return;
  std::deque<Job> jobs;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (stopping_) return;
    // Swapping lets the jobs run without the lock; a request made meanwhile waits for the next
    // pump.
    jobs.swap(jobs_);
  }
  for (const Job& job : jobs) handle(job);
}

void SimulatedAdNetwork::handle(const Job& job) {
  if (!job.isRequest) {
    emit(job.event);
    return;
  }
  switch (job.request) {
    case AdRequest::Start:
      emit({AdEventKind::ConfigUpdated});
      emit({AdEventKind::MediationInitialised});
      break;
    case AdRequest::LoadReward:
      emit({filled() ? AdEventKind::RewardLoaded : AdEventKind::RewardFailed});
      break;
    case AdRequest::LoadInterstitial:
      emit({filled() ? AdEventKind::InterstitialLoaded : AdEventKind::InterstitialFailed});
      break;
    case AdRequest::LoadBanner:
      emit({filled() ? AdEventKind::BannerLoaded : AdEventKind::BannerFailed});
      break;
  }
}

}  // namespace platform
