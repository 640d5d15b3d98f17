/*
 * Runs performGet with one of two sinks: one gathers the body in memory, the other writes it to a
 * TempFile. Either way the body reaches the response or the target only after the transfer ended
 * with ok.
 */
#include "engine/net/HttpGet.h"

#include "engine/net/HttpTransfer.h"
#include "engine/net/TempFile.h"

namespace engine {

WebResponse httpGet(const std::string& url, BodyKind kind, const WebRequestOptions& options,
                    const std::atomic<bool>* cancel) {
  std::string text;
  std::vector<std::uint8_t> bytes;
  BodySink sink = [&](const char* data, size_t n) {
    if (kind == BodyKind::Text)
      text.append(data, n);
    else
      bytes.insert(bytes.end(), data, data + n);
    return true;
  };
  WebResponse response = performGet(url, options, cancel, sink, [] { return std::string(); });
  // The body of an error answer, such as a 404 page, is dropped here.
  if (response.ok) {
    response.text = std::move(text);
    response.bytes = std::move(bytes);
  }
  return response;
}

WebResponse httpDownload(const std::string& url, const std::filesystem::path& target, const WebRequestOptions& options,
                         const std::atomic<bool>* cancel) {
  TempFile file(target);
  if (!file.ok()) {
    WebResponse failed;
    failed.error = file.error();
    return failed;
  }
  BodySink sink = [&](const char* data, size_t n) { return file.write(data, n); };
  WebResponse response = performGet(url, options, cancel, sink, [&] { return file.error(); });
  // After a failed transfer commit() is skipped, and the TempFile destructor removes the partial
  // file.
  if (response.ok && !file.commit()) {
    response.ok = false;
    response.error = file.error();
  }
  return response;
}

}  // namespace engine
