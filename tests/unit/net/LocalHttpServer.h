#pragma once
// A small HTTP/1.1 server on 127.0.0.1 (a free port) for tests: answers GET requests from a table of
// paths, one connection at a time, until it is destroyed. A route marked hang never answers and keeps
// the connection open until the client gives up or the server stops; one marked endless sends its
// body over and over, without a length, until the client hangs up; announcedLength replaces the
// Content-Length the reply states.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <map>
#include <stdexcept>
#include <string>
#include <thread>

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
  explicit LocalHttpServer(std::map<std::string, Reply> routes) : routes_(std::move(routes)) {
    listenFd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    if (listenFd_ < 0) throw std::runtime_error("socket failed");
    int one = 1;
    ::setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(listenFd_, 16) != 0) {
      ::close(listenFd_);
      throw std::runtime_error("bind/listen failed");
    }
    socklen_t len = sizeof addr;
    ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    thread_ = std::thread([this] { serve(); });
  }

  ~LocalHttpServer() {
    stop_ = true;
    thread_.join();
    ::close(listenFd_);
  }

  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;

  int port() const { return port_; }
  std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  int requestsSeen() const { return requests_.load(); }

 private:
  // Waits up to 50 ms for fd to become readable.
  static bool readable(int fd) {
    pollfd p{fd, POLLIN, 0};
    return ::poll(&p, 1, 50) > 0;
  }

  void serve() {
    while (!stop_) {
      if (!readable(listenFd_)) continue;
      int fd = ::accept(listenFd_, nullptr, nullptr);
      if (fd < 0) continue;
      handle(fd);
      ::close(fd);
    }
  }

  void handle(int fd) {
    std::string request;
    char buf[1024];
    while (!stop_ && request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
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
      while (!stop_) {
        if (readable(fd) && ::recv(fd, buf, sizeof buf, 0) <= 0) return;
      }
      return;
    }
    std::string length = reply.announcedLength.empty() ? std::to_string(reply.body.size()) : reply.announcedLength;
    std::string head = "HTTP/1.1 " + std::to_string(reply.status) + (reply.status < 400 ? " OK" : " Error") +
                       (reply.endless ? std::string() : "\r\nContent-Length: " + length) +
                       "\r\nConnection: close\r\n\r\n";
    if (!sendAll(fd, head + reply.body)) return;
    while (reply.endless && !stop_ && sendAll(fd, reply.body)) {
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
  int listenFd_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<int> requests_{0};
  std::thread thread_;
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
