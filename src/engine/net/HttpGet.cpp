#include "engine/net/HttpGet.h"

#include <curl/curl.h>

#include <mutex>

namespace engine {

namespace {

struct Transfer {
  BodyKind kind;
  WebResponse* response;
  const std::atomic<bool>* cancel;
};

size_t onData(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  size_t n = size * count;
  if (t->kind == BodyKind::Text) {
    t->response->text.append(data, n);
  } else {
    t->response->bytes.insert(t->response->bytes.end(), data, data + n);
  }
  return n;
}

int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  auto* t = static_cast<Transfer*>(user);
  return (t->cancel != nullptr && t->cancel->load()) ? 1 : 0;
}

void initCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

WebResponse httpGet(const std::string& url, BodyKind kind, const WebRequestOptions& options,
                    const std::atomic<bool>* cancel) {
  initCurlOnce();
  WebResponse response;
  CURL* curl = curl_easy_init();
  if (curl == nullptr) {
    response.error = "could not start a web request";
    return response;
  }
  Transfer transfer{kind, &response, cancel};
  char errorBuffer[CURL_ERROR_SIZE] = {0};
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, options.connectTimeoutMs);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, options.timeoutMs);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &onData);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &onProgress);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);

  CURLcode code = curl_easy_perform(curl);
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
  curl_easy_cleanup(curl);

  if (code != CURLE_OK) {
    response.error = curl_easy_strerror(code);
    if (errorBuffer[0] != '\0') response.error += std::string(": ") + errorBuffer;
  } else if (response.status >= 400) {
    response.error = "HTTP " + std::to_string(response.status);
  } else {
    response.ok = true;
  }
  return response;
}

}  // namespace engine
