#pragma once
// The listening half of the tests' local servers: a socket on 127.0.0.1 at a free port and a thread
// that accepts one connection at a time and hands it to the server's handler (closing it after),
// until the listener is stopped or destroyed.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <stdexcept>
#include <thread>

namespace testnet {

class LoopbackListener {
 public:
  // Serves one accepted connection; `stopping` turns true when the listener is asked to stop.
  using Handler = std::function<void(int fd, const std::atomic<bool>& stopping)>;

  // Binds a free port and starts accepting; throws when the socket cannot be opened.
  explicit LoopbackListener(Handler handler) : handler_(std::move(handler)) {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd_ < 0) throw std::runtime_error("socket failed");
    int one = 1;
    ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    if (::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd_, 16) != 0) {
      ::close(fd_);
      throw std::runtime_error("bind/listen failed");
    }
    socklen_t len = sizeof addr;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    thread_ = std::thread([this] { serve(); });
  }

  // Stops accepting and closes the port.
  ~LoopbackListener() { stop(); }
  LoopbackListener(const LoopbackListener&) = delete;
  LoopbackListener& operator=(const LoopbackListener&) = delete;

  // Ends the accept loop (after the connection being served) and closes the port; a client then
  // finds nothing listening. Stopping twice does nothing.
  void stop() {
    if (stop_.exchange(true)) return;
    thread_.join();
    ::close(fd_);
  }

  // The port the listener was given.
  int port() const { return port_; }

  // Waits up to 50 ms for fd to become readable.
  static bool readable(int fd) {
    pollfd p{fd, POLLIN, 0};
    return ::poll(&p, 1, 50) > 0;
  }

 private:
  void serve() {
    while (!stop_) {
      if (!readable(fd_)) continue;
      int fd = ::accept(fd_, nullptr, nullptr);
      if (fd < 0) continue;
      handler_(fd, stop_);
      ::close(fd);
    }
  }

  Handler handler_;
  int fd_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

}  // namespace testnet
