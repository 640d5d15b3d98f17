/*
 * Turns each queued request into a Job, a function to run and a callback, and runs the jobs on one
 * worker thread. Requests are appended to jobs_ under mutex_ and wake the worker, which runs a job
 * without the lock and posts the callback to queue_. stopping_ ends the loop and doubles as the
 * cancel flag of a running HTTP transfer.
 */
#include "engine/net/WebClient.h"

#include "engine/net/FileRead.h"
#include "engine/net/HttpGet.h"

#include <memory>

namespace engine {

// worker_ is declared last, so the members the thread uses exist before it starts.
WebClient::WebClient(MainThreadQueue& queue) : queue_(queue), worker_([this] { workerLoop(); }) {}

WebClient::~WebClient() {
  {
    std::lock_guard lock(mutex_);
    // Set under the lock, so the worker cannot check the flag, miss the wake-up and then sleep
    // forever.
    stopping_ = true;
    jobs_.clear();
  }
  wake_.notify_all();
  worker_.join();
}

void WebClient::getText(std::string url, Callback done, WebRequestOptions options) {
  enqueue({[url = std::move(url), options](const std::atomic<bool>& cancel) {
             return httpGet(url, BodyKind::Text, options, &cancel);
           },
           std::move(done)});
}

void WebClient::getBytes(std::string url, Callback done, WebRequestOptions options) {
  enqueue({[url = std::move(url), options](const std::atomic<bool>& cancel) {
             return httpGet(url, BodyKind::Bytes, options, &cancel);
           },
           std::move(done)});
}

void WebClient::download(std::string url, std::filesystem::path target, Callback done, WebRequestOptions options) {
  enqueue({[url = std::move(url), target = std::move(target), options](const std::atomic<bool>& cancel) {
             return httpDownload(url, target, options, &cancel);
           },
           std::move(done)});
}

void WebClient::readFile(std::string pathOrUrl, Callback done) {
  enqueue({[path = std::move(pathOrUrl)](const std::atomic<bool>&) { return readLocalFile(path, BodyKind::Text); },
           std::move(done)});
}

WebResponse WebClient::readFileNow(const std::string& pathOrUrl, BodyKind kind, std::size_t maxBytes) {
  return readLocalFile(pathOrUrl, kind, maxBytes);
}

void WebClient::enqueue(Job job) {
  {
    std::lock_guard lock(mutex_);
    if (stopping_) return;
    ++inFlight_;
    jobs_.push_back(std::move(job));
  }
  wake_.notify_one();
}

void WebClient::workerLoop() {
  for (;;) {
    Job job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      if (stopping_) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    WebResponse response = job.run(stopping_);
    if (stopping_) return;
    // Copies of the posted function share one response, so the body is not copied with them.
    auto shared = std::make_shared<WebResponse>(std::move(response));
    queue_.post([done = std::move(job.done), shared] {
      if (done) done(std::move(*shared));
    });
    // Lowered after the post, so a request still counts until its result is in the queue.
    --inFlight_;
  }
}

}  // namespace engine
