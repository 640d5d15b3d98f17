#pragma once
// Where the desktop's analytics, conversion, attribution and offer-wall services send their events:
// each event is one JSON line {"time", "service", "name", "params"} appended to a file in the data
// folder, and, with a collector address, also POSTed there (one line a request). Both happen on a
// worker thread, so a sender never waits: a slow disk or collector only delays the worker. The file
// is bounded: past maxBytes it is renamed to "<file>.1" (replacing the older one) and a fresh file
// starts. A write that fails is dropped; the first failure is logged once, the rest are quiet. The
// latest events are also kept in memory for the headless report.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {

struct AnalyticsEvent {
  std::int64_t time = 0;  // calendar seconds since 1970 (UTC)
  std::string service;    // "analytics", "conversion", "attribution" or "offerwall"
  std::string name;
  std::vector<std::pair<std::string, std::string>> params;

  // The event's JSON line (without the line end).
  std::string line() const;
};

struct EventLogConfig {
  std::filesystem::path file;         // empty: no file
  std::int64_t maxBytes = 1 << 20;    // the file's size before it is rotated
  std::string collectorUrl;           // empty: no POST; only http and https
  long timeoutMs = 5000;
  size_t keepInMemory = 2000;         // events the report can list
  size_t maxQueued = 4096;            // events waiting for the worker beyond this are dropped
};

class EventLog {
 public:
  // Starts the worker.
  explicit EventLog(EventLogConfig config);
  // Writes what is queued to the file (posting no more), then stops.
  ~EventLog();
  EventLog(const EventLog&) = delete;
  EventLog& operator=(const EventLog&) = delete;

  // Queues an event; never blocks on the disk or the network. Any thread.
  void send(AnalyticsEvent event);
  // Waits until everything queued so far was written and posted (tests, shutdown).
  void flush();
  // The latest events, oldest first, as {"name", "params"} objects.
  nlohmann::ordered_json recent() const;
  // Events dropped since start (queue full or write failed).
  std::uint64_t dropped() const;

  // The events of this run (null until the app opens one); Open replaces it.
  static EventLog* Current();
  static void Open(EventLogConfig config);
  static void Close();

 private:
  void run();
  void write(const std::string& line);
  void post(const std::string& line);

  EventLogConfig config_;
  mutable std::mutex mutex_;
  std::condition_variable wake_, idle_;
  std::deque<std::string> queue_;
  std::deque<AnalyticsEvent> recent_;
  bool stopping_ = false;
  bool busy_ = false;
  std::uint64_t dropped_ = 0;
  // Worker-only state.
  int fd_ = -1;
  std::int64_t size_ = 0;
  bool writeFailed_ = false, postFailed_ = false;
  std::thread worker_;
};

}  // namespace platform
