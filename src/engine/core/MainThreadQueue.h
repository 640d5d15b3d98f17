#pragma once
// Work posted from any thread, run on the main thread once per frame (the frame loop drains it
// before input). Service callbacks from worker threads come through here before touching game state.
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainThreadQueue {
 public:
  // Queues a job; safe from any thread.
  void post(std::function<void()> job);
  // Runs every job queued so far, in posting order; jobs posted while draining wait for the next drain.
  // Returns how many ran.
  int drain();
  // Number of jobs waiting.
  size_t pending() const;

  // The queue the running game drains.
  static MainThreadQueue& global();

 private:
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> jobs_;
};

}  // namespace engine
