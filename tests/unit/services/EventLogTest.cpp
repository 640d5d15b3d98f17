// The event log: JSON lines in a bounded, rotated file; a collector reached over real HTTP; a file
// that cannot be written costs the game nothing but one warning.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "platform/analytics/EventLog.h"

namespace fs = std::filesystem;

namespace {

// Runs platform::EventLog against real files and a loopback HTTP server and checks what comes out
// at both ends. Events go in through send(); the results are read back from the files on disk,
// from the log's own counters and from the requests the server thread has captured. The files are
// read only after the log's inner scope has ended, while recent() and dropped() are asked inside
// it, after flush(). A mutex guards the captured requests, because the server thread fills them
// while the test thread copies them out.
platform::AnalyticsEvent event(int i) {
  return {1798804800 + i, "analytics", "[Level]" + std::to_string(i), {{"level", std::to_string(i)}}};
}

// getline strips the newline, so an entry can be compared directly with a posted body. A file that
// cannot be opened gives an empty vector, which the size checks then report.
std::vector<std::string> lines(const fs::path& file) {
  std::vector<std::string> out;
  std::ifstream in(file);
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

class TempDir {
 public:
  // The process id keeps test programs running at the same time apart. Tests within one process
  // share the path, so whatever is there is wiped first.
  TempDir() : path_(fs::temp_directory_path() / ("plinkora-events-" + std::to_string(::getpid()))) {
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  ~TempDir() { fs::remove_all(path_); }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// A one-thread HTTP server on a free local port that answers every POST with 200 and keeps its body.
class Collector {
 public:
  Collector() {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    // Zero-initialised, so sin_port is 0 and bind picks a free port; getsockname below reads back
    // which one it was.
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t n = sizeof a;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &n);
    port_ = ntohs(a.sin_port);
    ::listen(fd_, 8);
    thread_ = std::thread([this] { serve(); });
  }
  ~Collector() {
    // Set before the shutdown that wakes the blocked accept, so serve() ends either on the failed
    // accept or on its loop condition. The join comes last because the thread uses the mutex and
    // vectors that are destroyed next.
    stop_ = true;
    ::shutdown(fd_, SHUT_RDWR);
    ::close(fd_);
    thread_.join();
  }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/collect"; }
  std::vector<std::string> bodies() {
    std::lock_guard<std::mutex> lock(mutex_);
    return bodies_;
  }
  std::vector<std::string> requestLines() {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
  }

 private:
  void serve() {
    while (!stop_) {
      int c = ::accept(fd_, nullptr, nullptr);
      if (c < 0) return;
      std::string in;
      char buf[4096];
      size_t want = std::string::npos;
      for (;;) {
        ssize_t r = ::read(c, buf, sizeof buf);
        if (r <= 0) break;
        in.append(buf, static_cast<size_t>(r));
        size_t head = in.find("\r\n\r\n");
        if (head == std::string::npos) continue;
        if (want == std::string::npos) {
          size_t cl = in.find("Content-Length: ");
          // The full request size, known once the headers are complete. With the blank line at
          // offset 120 and "Content-Length: 70", it is 120 + 4 + 70 = 194 bytes; the 16 skips the
          // header's name, colon and space.
          want = head + 4 + (cl == std::string::npos ? 0 : std::stoul(in.substr(cl + 16)));
        }
        if (in.size() >= want) break;
      }
      const char reply[] = "HTTP/1.1 200 OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
      (void)!::write(c, reply, sizeof reply - 1);
      ::close(c);
      std::lock_guard<std::mutex> lock(mutex_);
      requests_.push_back(in.substr(0, in.find("\r\n")));
      size_t head = in.find("\r\n\r\n");
      bodies_.push_back(head == std::string::npos ? "" : in.substr(head + 4));
    }
  }
  int fd_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread thread_;
  std::mutex mutex_;
  std::vector<std::string> bodies_, requests_;
};

TEST(EventLog, EachEventIsOneJsonLineInTheFileAndOnePostToTheCollector) {
  TempDir dir;
  Collector collector;
  platform::EventLogConfig c;
  c.file = dir.path() / "events.jsonl";
  c.collectorUrl = collector.url();
  {
    platform::EventLog log(c);
    log.send(event(1));
    log.send({1798804805, "conversion", "lc1500", {}});
    log.flush();
    EXPECT_EQ(log.recent().size(), 2u);
  }
  std::vector<std::string> file = lines(c.file);
  ASSERT_EQ(file.size(), 2u);
  auto first = nlohmann::json::parse(file[0]);
  EXPECT_EQ(first, nlohmann::json::parse(
                       R"({"time":1798804801,"service":"analytics","name":"[Level]1","params":{"level":"1"}})"));
  // Empty params must be written as an empty object: a missing key would come back as null and
  // fail here.
  EXPECT_EQ(nlohmann::json::parse(file[1])["params"], nlohmann::json::object());
  EXPECT_EQ(collector.bodies(), file) << "the collector gets the same lines, in order";
  for (const std::string& r : collector.requestLines()) EXPECT_EQ(r, "POST /collect HTTP/1.1");
}

TEST(EventLog, AFullFileIsRotatedAndStaysBounded) {
  TempDir dir;
  platform::EventLogConfig c;
  c.file = dir.path() / "events.jsonl";
  // A line takes roughly 80 bytes, so the 40 events come to over 3000 bytes and cannot fit in the
  // file and its one old copy.
  c.maxBytes = 400;
  {
    platform::EventLog log(c);
    for (int i = 0; i < 40; ++i) log.send(event(i));
  }
  fs::path old = c.file;
  // += appends without a separator, giving events.jsonl.1 beside the file.
  old += ".1";
  ASSERT_TRUE(fs::exists(old));
  EXPECT_LE(fs::file_size(c.file), 400u);
  EXPECT_LE(fs::file_size(old), 400u);
  std::vector<std::string> last = lines(c.file);
  ASSERT_FALSE(last.empty());
  EXPECT_EQ(nlohmann::json::parse(last.back())["name"], "[Level]39") << "the newest events are kept";
}

TEST(EventLog, AnUnwritableFileDropsEventsWithOneWarning) {
  TempDir dir;
  int warnings = 0;
  std::mutex m;
  int sink = engine::Log::addSink([&](const engine::LogRecord& r) {
    std::lock_guard<std::mutex> lock(m);
    if (r.level == engine::LogLevel::Warning && r.message.find("[Analytics]") != std::string::npos) ++warnings;
  });
  platform::EventLogConfig c;
  c.file = dir.path();  // a folder: nothing can be appended to it
  {
    platform::EventLog log(c);
    for (int i = 0; i < 50; ++i) log.send(event(i));
    log.flush();
    EXPECT_EQ(log.dropped(), 50u);
    EXPECT_EQ(log.recent().size(), 50u) << "the run still lists them";
  }
  // The sink holds references to warnings and m, so it has to be removed before they go out of
  // scope.
  engine::Log::removeSink(sink);
  EXPECT_EQ(warnings, 1);
}

}  // namespace
