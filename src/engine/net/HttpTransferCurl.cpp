/*
 * Performs blocking GET and POST requests with libcurl, one easy handle per call. performGet gives
 * curl a Transfer that its callbacks share: onData counts the body and feeds the sink, onProgress
 * watches the cancel flag, and either can stop the transfer. Afterwards the flags left in Transfer
 * choose the error text, and settle handles the remaining outcomes. httpPost shares the setup and
 * settle but drops the answer's body.
 */
#include "engine/net/HttpTransfer.h"

#include <curl/curl.h>

#include <functional>
#include <mutex>

namespace engine {

namespace {

struct Transfer {
  const BodySink* sink;
  size_t limit;
  size_t received = 0;
  bool tooLarge = false;
  bool sinkFailed = false;
  const std::atomic<bool>* cancel;
};

size_t onData(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  size_t n = size * count;
  // received never exceeds limit, so the subtraction cannot wrap. With a limit of 100 and 90
  // received, 10 more bytes pass and 11 are refused.
  if (n > t->limit - t->received) {
    t->tooLarge = true;
    // A count other than n makes curl abort with a write error; the flag keeps the real cause.
    return 0;
  }
  if (!(*t->sink)(data, n)) {
    t->sinkFailed = true;
    return 0;
  }
  t->received += n;
  return n;
}

int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  auto* t = static_cast<Transfer*>(user);
  // Non-zero makes curl abort; performGet then reports it through settle as a curl failure.
  return (t->cancel != nullptr && t->cancel->load()) ? 1 : 0;
}

void initCurlOnce() {
  static std::once_flag once;
  // Global setup has to finish before a handle is made, whichever thread asks first.
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string limitText(size_t limit) { return "the body is larger than the limit of " + std::to_string(limit) + " bytes"; }

// The options every request shares: the address, the allowed protocols, the trusted certificates,
// the timeouts and where curl writes its error text.
void setCommonOptions(CURL* curl, const std::string& url, const WebRequestOptions& options, char* errorBuffer) {
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, options.protocols.c_str());
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, options.protocols.c_str());
  if (!options.caFile.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, options.caFile.c_str());
  // Keeps curl from using signals for its timeouts, which do not suit a program with several
  // threads.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, options.connectTimeoutMs);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, options.timeoutMs);
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
}

// A finished transfer's outcome: curl's failure with its detail, an HTTP error status, or success.
void settle(WebResponse& response, CURLcode code, const char* errorBuffer) {
  if (code != CURLE_OK) {
    response.error = curl_easy_strerror(code);
    if (errorBuffer[0] != '\0') response.error += std::string(": ") + errorBuffer;
  } else if (response.status >= 400) {
    response.error = "HTTP " + std::to_string(response.status);
  } else {
    response.ok = true;
  }
}

}  // namespace

WebResponse performGet(const std::string& url, const WebRequestOptions& options, const std::atomic<bool>* cancel,
                       const BodySink& sink, const std::function<std::string()>& sinkError) {
  initCurlOnce();
  WebResponse response;
  CURL* curl = curl_easy_init();
  if (curl == nullptr) {
    response.error = "could not start a web request";
    return response;
  }
  Transfer transfer{&sink, options.maxBodyBytes, 0, false, false, cancel};
  char errorBuffer[CURL_ERROR_SIZE] = {0};
  setCommonOptions(curl, url, options, errorBuffer);
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
  // An announced length above the limit is refused before the body comes.
  curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBodyBytes));
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &onData);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &onProgress);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
  // curl calls the progress function only when this is 0; otherwise a set cancel flag would go
  // unseen.
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);

  CURLcode code = curl_easy_perform(curl);
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
  curl_easy_cleanup(curl);
  response.bytesReceived = transfer.received;

  // Checked before the code is settled, because a stop by onData shows there only as a general
  // write error.
  if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
    response.error = limitText(options.maxBodyBytes);
  } else if (transfer.sinkFailed) {
    response.error = sinkError();
  } else {
    settle(response, code, errorBuffer);
  }
  return response;
}

WebResponse httpPost(const std::string& url, const std::string& contentType, const std::string& body,
                     const WebRequestOptions& options) {
  initCurlOnce();
  WebResponse response;
  CURL* curl = curl_easy_init();
  if (curl == nullptr) {
    response.error = "could not start a web request";
    return response;
  }
  std::string header = "Content-Type: " + contentType;
  curl_slist* headers = curl_slist_append(nullptr, header.c_str());
  char errorBuffer[CURL_ERROR_SIZE] = {0};
  setCommonOptions(curl, url, options, errorBuffer);
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
  // curl keeps only the pointer, so body must outlive the perform call; the explicit size below
  // lets it contain zero bytes.
  curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.c_str());
  curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
  // Claims every byte as taken; without a write function curl would print the answer to stdout.
  // The plus turns the lambda into a plain function pointer, which a variadic call needs.
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, +[](char*, size_t size, size_t n, void*) { return size * n; });
  CURLcode code = curl_easy_perform(curl);
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
  curl_slist_free_all(headers);
  curl_easy_cleanup(curl);
  // Redirects are not followed for a POST, so a 302 settles as ok with that status.
  settle(response, code, errorBuffer);
  return response;
}

}  // namespace engine
