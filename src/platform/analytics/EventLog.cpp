/*
 * Keeps one process-wide log that turns events into JSON lines and hands them to a worker thread.
 * send queues a line under the mutex, and run takes lines out one at a time, writing each to the
 * file and then posting it with the lock released. The file descriptor, its size and the two
 * failure flags belong to the worker and need no lock. Destroying the log drains the queue into
 * the file before the thread is joined.
 */
#include "platform/analytics/EventLog.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>

#include "engine/core/Log.h"
#include "engine/net/HttpGet.h"

namespace platform {

namespace {
// A forked child (the simulator's runs) has none of the parent's threads: it leaves the parent's log
// alone (its worker and lock belong to the parent) and opens its own on its first event.
void forgetInheritedLog();

std::unique_ptr<EventLog>& current() {
  static std::unique_ptr<EventLog> log;
  // A static initializer runs once, so the fork handler is registered a single time, on the first
  // call.
  static const bool hooked = (::pthread_atfork(nullptr, nullptr, &forgetInheritedLog), true);
  (void)hooked;
  return log;
}

// Released and not reset: the destructor would try to join a thread that does not exist in the
// child.
void forgetInheritedLog() { (void)current().release(); }

bool httpUrl(const std::string& url) { return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0; }
}  // namespace

std::string AnalyticsEvent::line() const {
  nlohmann::ordered_json j;
  j["time"] = time;
  j["service"] = service;
  j["name"] = name;
  nlohmann::ordered_json p = nlohmann::ordered_json::object();
  for (const auto& [k, v] : params) p[k] = v;
  j["params"] = std::move(p);
  // Line breaks inside values are escaped, so an event stays on one line; invalid UTF-8 is
  // replaced, where the default handler would throw.
  return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

EventLog::EventLog(EventLogConfig config) : config_(std::move(config)) {
  if (!config_.collectorUrl.empty() && !httpUrl(config_.collectorUrl)) {
    engine::Log::warning("[Analytics] the collector address is not http or https: events are not posted");
    config_.collectorUrl.clear();
  }
  worker_ = std::thread([this] { run(); });
}

EventLog::~EventLog() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  worker_.join();
  // The descriptor is closed only after the join, since the worker may write until then.
  if (fd_ >= 0) ::close(fd_);
}

void EventLog::send(AnalyticsEvent event) {
  std::string line = event.line();
  {
    std::lock_guard<std::mutex> lock(mutex_);
    recent_.push_back(std::move(event));
    while (recent_.size() > config_.keepInMemory) recent_.pop_front();
    // A full queue drops the line for the file and collector, but the event is already in the
    // recent list.
    if (queue_.size() >= config_.maxQueued) {
      ++dropped_;
      return;
    }
    queue_.push_back(std::move(line));
  }
  wake_.notify_one();
}

void EventLog::flush() {
  std::unique_lock<std::mutex> lock(mutex_);
  // busy_ covers the line that has left the queue but is still being written or posted.
  idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

nlohmann::ordered_json EventLog::recent() const {
  nlohmann::ordered_json out = nlohmann::ordered_json::array();
  std::lock_guard<std::mutex> lock(mutex_);
  for (const AnalyticsEvent& e : recent_) {
    nlohmann::ordered_json p = nlohmann::ordered_json::object();
    for (const auto& [k, v] : e.params) p[k] = v;
    out.push_back({{"service", e.service}, {"name", e.name}, {"params", std::move(p)}});
  }
  return out;
}

std::uint64_t EventLog::dropped() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return dropped_;
}

void EventLog::run() {
  for (;;) {
    std::string line;
    bool stopping = false;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      busy_ = false;
      idle_.notify_all();
      wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      if (queue_.empty()) return;  // stopping, and everything was written
      line = std::move(queue_.front());
      queue_.pop_front();
      busy_ = true;
      // Read under the same lock as the line, so a stop that comes later counts from the next line
      // on.
      stopping = stopping_;
    }
    if (!config_.file.empty()) write(line);
    // Closing the game never waits for a slow collector: what is left is only kept in the file.
    if (!config_.collectorUrl.empty() && !stopping) post(line);
  }
}

void EventLog::write(const std::string& text) {
  const std::string line = text + "\n";
  const std::int64_t n = static_cast<std::int64_t>(line.size());
  // With a limit of 1000, a file of 950 bytes takes a line of 50 but is rotated for one of 51. An
  // empty file is not rotated, so a line longer than the limit is still written.
  if (fd_ >= 0 && size_ + n > config_.maxBytes && size_ > 0) {
    ::close(fd_);
    fd_ = -1;
    std::error_code ec;
    std::filesystem::path old = config_.file;
    old += ".1";
    std::filesystem::rename(config_.file, old, ec);
    if (ec) std::filesystem::remove(config_.file, ec);  // cannot keep it: start afresh rather than grow
  }
  // A failed open leaves fd_ at -1, so the next event tries again. O_NONBLOCK keeps the open from
  // hanging on a pipe without a reader, and fstat checks what was really opened.
  if (fd_ < 0) {
    // Never through a link, and only ever a plain file.
    fd_ = ::open(config_.file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0644);
    struct stat st {};
    if (fd_ >= 0 && (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode))) {
      ::close(fd_);
      fd_ = -1;
      errno = EINVAL;
    }
    // Appending to an existing file counts the bytes it already holds.
    size_ = fd_ >= 0 ? static_cast<std::int64_t>(st.st_size) : 0;
  }
  bool ok = false;
  if (fd_ >= 0) {
    ssize_t w = ::write(fd_, line.data(), line.size());
    ok = w == static_cast<ssize_t>(line.size());
    // A partial write counts towards the size, though its event is counted as dropped.
    if (w > 0) size_ += w;
  }
  if (ok) return;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    ++dropped_;
  }
  if (!writeFailed_) {
    writeFailed_ = true;
    engine::Log::warning("[Analytics] cannot write the event file " + config_.file.string() + " (" +
                         std::strerror(errno) + "): events are not kept there");
  }
}

void EventLog::post(const std::string& line) {
  engine::WebRequestOptions options;
  options.connectTimeoutMs = options.timeoutMs = config_.timeoutMs;
  engine::WebResponse r = engine::httpPost(config_.collectorUrl, "application/json", line, options);
  if (r.ok && r.status >= 200 && r.status < 300) return;
  // A failed post is not retried and does not add to dropped_.
  if (!postFailed_) {
    postFailed_ = true;
    engine::Log::warning("[Analytics] the collector did not take an event (" +
                         (r.error.empty() ? "HTTP " + std::to_string(r.status) : r.error) +
                         "): later failures are not reported");
  }
}

EventLog* EventLog::Current() { return current().get(); }

// The new log is built before the old one is destroyed, and Open returns only when the old worker
// has finished. Pointers taken from Current earlier are then invalid.
void EventLog::Open(EventLogConfig config) { current() = std::make_unique<EventLog>(std::move(config)); }

void EventLog::Close() { current().reset(); }

}  // namespace platform
