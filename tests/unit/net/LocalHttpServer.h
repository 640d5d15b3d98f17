#pragma once
// A small HTTP/1.1 server on 127.0.0.1 (a free port) for tests: answers GET requests from a table of
// paths, one connection at a time, until it is destroyed. A route marked hang never answers and keeps
// the connection open until the client gives up or the server stops; one marked endless sends its
// body over and over, without a length, until the client hangs up; announcedLength replaces the
// Content-Length the reply states.
#include <sys/socket.h>

#include <atomic>
#include <chrono>
#include <map>
#include <string>
#include <thread>

#include "LoopbackListener.h"

namespace testnet {

struct Reply {
  int status = 200;
  std::string body;
  bool hang = false;
  bool endless = false;
  std::string announcedLength;
};

class LocalHttpServer {
 public:
  explicit LocalHttpServer(std::map<std::string, Reply> routes)
      : routes_(std::move(routes)), listener_([this](int fd, const std::atomic<bool>& stop) { handle(fd, stop); }) {}

  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;

  int port() const { return listener_.port(); }
  std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port()) + path; }
  int requestsSeen() const { return requests_.load(); }

 private:
  static bool readable(int fd) { return LoopbackListener::readable(fd); }

  void handle(int fd, const std::atomic<bool>& stopping) {
    std::string request;
    char buf[1024];
    while (!stopping && request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
      if (!readable(fd)) continue;
      ssize_t n = ::recv(fd, buf, sizeof buf, 0);
      if (n <= 0) return;
      request.append(buf, static_cast<size_t>(n));
    }
    ++requests_;
    size_t sp1 = request.find(' ');
    size_t sp2 = request.find(' ', sp1 + 1);
    std::string path = (sp1 == std::string::npos || sp2 == std::string::npos) ? "" : request.substr(sp1 + 1, sp2 - sp1 - 1);
    auto it = routes_.find(path);
    Reply reply = it == routes_.end() ? Reply{404, "not found", false} : it->second;
    if (reply.hang) {
      while (!stopping) {
        if (readable(fd) && ::recv(fd, buf, sizeof buf, 0) <= 0) return;
      }
      return;
    }
    std::string length = reply.announcedLength.empty() ? std::to_string(reply.body.size()) : reply.announcedLength;
    std::string head = "HTTP/1.1 " + std::to_string(reply.status) + (reply.status < 400 ? " OK" : " Error") +
                       (reply.endless ? std::string() : "\r\nContent-Length: " + length) +
                       "\r\nConnection: close\r\n\r\n";
    if (!sendAll(fd, head + reply.body)) return;
    while (reply.endless && !stopping && sendAll(fd, reply.body)) {
    }
  }

  static bool sendAll(int fd, const std::string& out) {
    size_t sent = 0;
    while (sent < out.size()) {
      ssize_t n = ::send(fd, out.data() + sent, out.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) return false;
      sent += static_cast<size_t>(n);
    }
    return true;
  }

  std::map<std::string, Reply> routes_;
  std::atomic<int> requests_{0};
  LoopbackListener listener_;  // last: it stops (joining its thread) before the routes go
};

// Drains the queue until done() holds, for at most about 20 seconds; returns done().
template <class Queue, class Pred>
bool DrainUntil(Queue& queue, Pred done) {
  for (int i = 0; i < 2000 && !done(); ++i) {
    if (queue.drain() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return done();
}

}  // namespace testnet
