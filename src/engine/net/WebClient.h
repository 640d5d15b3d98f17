#pragma once
// HTTP GET, downloads to files and local file reads on a worker thread; each result is handed to the main thread through
// a MainThreadQueue, where the callback runs. Requests run one after another in the order given.
#include <atomic>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "engine/core/MainThreadQueue.h"
#include "engine/net/FileRead.h"
#include "engine/net/WebResponse.h"

namespace engine {

class WebClient {
 public:
  using Callback = std::function<void(WebResponse)>;

  // A client whose results go to the given queue (the game's main-thread queue by default).
  explicit WebClient(MainThreadQueue& queue = MainThreadQueue::global());
  // Aborts the running transfer, drops requests not yet started and waits for the worker;
  // callbacks of dropped requests never run.
  ~WebClient();
  WebClient(const WebClient&) = delete;
  WebClient& operator=(const WebClient&) = delete;

  // GETs the address and hands the body over as text.
  void getText(std::string url, Callback done, WebRequestOptions options = {});
  // GETs the address and hands the body over as bytes.
  void getBytes(std::string url, Callback done, WebRequestOptions options = {});
  // GETs the address into a temporary file beside target and renames it over target once the whole
  // body arrived (see httpDownload); the response carries only bytesReceived.
  void download(std::string url, std::filesystem::path target, Callback done, WebRequestOptions options = {});
  // Reads a local file (path or "file://" address) as text.
  void readFile(std::string pathOrUrl, Callback done);

  // Requests given and not yet handed to the queue.
  int inFlight() const { return inFlight_.load(); }

  // Reads a local file on the calling thread (the blocking form, for local files only), as
  // readLocalFile does: regular files of at most maxBytes.
  static WebResponse readFileNow(const std::string& pathOrUrl, BodyKind kind = BodyKind::Text,
                                 std::size_t maxBytes = kDefaultLocalFileLimit);

 private:
  struct Job {
    std::function<WebResponse(const std::atomic<bool>&)> run;
    Callback done;
  };

  void enqueue(Job job);
  void workerLoop();

  MainThreadQueue& queue_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> jobs_;
  std::atomic<bool> stopping_{false};
  std::atomic<int> inFlight_{0};
  std::thread worker_;
};

}  // namespace engine
