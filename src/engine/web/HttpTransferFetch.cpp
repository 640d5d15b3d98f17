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
// True when the address's scheme is one of the comma-separated allowed ones. (Redirects are the
// browser's; it never leaves https for http. Certificates are the browser's too: caFile has no say.)
bool allowedScheme(const std::string& url, const std::string& allowed) {
  std::size_t colon = url.find("://");
  if (colon == std::string::npos) return false;
  std::string scheme = url.substr(0, colon);
  if (scheme != "http" && scheme != "https") return false;
  std::string list = "," + allowed + ",";
  return list.find("," + scheme + ",") != std::string::npos;
}
}  // namespace

namespace {

// Runs one request synchronously; the answer goes to sink when given.
WebResponse fetchNow(const char* method, const std::string& url, const WebRequestOptions& options,
                     const std::atomic<bool>* cancel, const char* const* headers, const std::string* body,
                     const BodySink* sink, const std::function<std::string()>* sinkError) {
  WebResponse response;
  if (!allowedScheme(url, options.protocols)) {
    response.error = "only " + options.protocols + " addresses are fetched: " + url;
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
  std::strcpy(attr.requestMethod, method);
  attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY | EMSCRIPTEN_FETCH_SYNCHRONOUS;
  attr.requestHeaders = headers;
  if (body) {
    attr.requestData = body->data();
    attr.requestDataSize = body->size();
  }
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
  } else if (sink && size > options.maxBodyBytes) {
    response.error = "the body is larger than the limit of " + std::to_string(options.maxBodyBytes) + " bytes";
  } else if (sink && !(*sink)(fetch->data, size)) {
    response.error = (*sinkError)();
  } else {
    response.bytesReceived = size;
    response.ok = true;
  }
  emscripten_fetch_close(fetch);
  return response;
}

}  // namespace

WebResponse performGet(const std::string& url, const WebRequestOptions& options, const std::atomic<bool>* cancel,
                       const BodySink& sink, const std::function<std::string()>& sinkError) {
  return fetchNow("GET", url, options, cancel, nullptr, nullptr, &sink, &sinkError);
}

WebResponse httpPost(const std::string& url, const std::string& contentType, const std::string& body,
                     const WebRequestOptions& options) {
  const char* headers[] = {"Content-Type", contentType.c_str(), nullptr};
  return fetchNow("POST", url, options, nullptr, headers, &body, nullptr, nullptr);
}

}  // namespace engine
