/*
 * Collects jobs under a mutex and runs them in batches on the thread that calls drain.
 */
#include "engine/core/MainThreadQueue.h"

namespace engine {

void MainThreadQueue::post(std::function<void()> job) {
  std::lock_guard lock(mutex_);
  jobs_.push_back(std::move(job));
}

int MainThreadQueue::drain() {
  std::vector<std::function<void()>> jobs;
  {
    std::lock_guard lock(mutex_);
    // Swapping empties the shared list and lets jobs run unlocked, so a job may itself call post.
    jobs.swap(jobs_);
  }
  for (auto& job : jobs) job();
  return static_cast<int>(jobs.size());
}

size_t MainThreadQueue::pending() const {
  std::lock_guard lock(mutex_);
  return jobs_.size();
}

MainThreadQueue& MainThreadQueue::global() {
  static MainThreadQueue q;
  return q;
}

}  // namespace engine
