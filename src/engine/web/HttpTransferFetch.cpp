// HTTP GET in the browser: the browser's own fetch, run synchronously on the worker thread that
// asked (the web client's worker, the loader's), so callers keep the blocking contract they have on
// the desktop. The main thread never waits on the network: a request from it is refused.
#include <emscripten/emscripten.h>
#include <emscripten/fetch.h>
#include <emscripten/threading.h>

#include <cstring>

#include "engine/net/HttpTransfer.h"

namespace engine {

namespace {
bool isHttp(const std::string& url) { return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0; }
}  // namespace

WebResponse performGet(const std::string& url, const WebRequestOptions& options, const std::atomic<bool>* cancel,
                       const BodySink& sink, const std::function<std::string()>& sinkError) {
  WebResponse response;
  if (!isHttp(url)) {
    response.error = "only http and https addresses are fetched: " + url;
    return response;
  }
  if (emscripten_is_main_browser_thread()) {
    response.error = "a blocking web request on the main thread";
    return response;
  }
  if (cancel && cancel->load()) {
    response.error = "cancelled";
    return response;
  }
  emscripten_fetch_attr_t attr;
  emscripten_fetch_attr_init(&attr);
  std::strcpy(attr.requestMethod, "GET");
  attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY | EMSCRIPTEN_FETCH_SYNCHRONOUS;
  attr.timeoutMSecs = static_cast<unsigned long>(options.timeoutMs > 0 ? options.timeoutMs : 0);
  emscripten_fetch_t* fetch = emscripten_fetch(&attr, url.c_str());
  if (fetch == nullptr) {
    response.error = "could not start a web request";
    return response;
  }
  response.status = fetch->status;
  std::size_t size = static_cast<std::size_t>(fetch->numBytes);
  if (cancel && cancel->load()) {
    response.error = "cancelled";
  } else if (fetch->status == 0) {
    response.error = std::string("the request failed: ") + (fetch->statusText[0] ? fetch->statusText : "no answer");
  } else if (fetch->status >= 400) {
    response.error = "HTTP " + std::to_string(fetch->status);
  } else if (size > options.maxBodyBytes) {
    response.error = "the body is larger than the limit of " + std::to_string(options.maxBodyBytes) + " bytes";
  } else if (!sink(fetch->data, size)) {
    response.error = sinkError();
  } else {
    response.bytesReceived = size;
    response.ok = true;
  }
  emscripten_fetch_close(fetch);
  return response;
}

}  // namespace engine
