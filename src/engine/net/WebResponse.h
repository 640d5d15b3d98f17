#pragma once
// What a web request or local file read produced.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// How the body of a response is handed over.
enum class BodyKind { Text, Bytes };

struct WebResponse {
  // True when the transfer finished and the server did not answer with an error status (>= 400).
  bool ok = false;
  // HTTP status code; 0 for local files and for transfers that never got an answer.
  long status = 0;
  // Why the request failed; empty when ok.
  std::string error;
  // A local file (or the folder on its path) that does not exist.
  bool notFound = false;
  // The body, for BodyKind::Text.
  std::string text;
  // The body, for BodyKind::Bytes.
  std::vector<std::uint8_t> bytes;
  // Body bytes that arrived (for a download to a file, the file's size).
  std::size_t bytesReceived = 0;
};

// Largest body a request takes when the caller names no limit.
constexpr std::size_t kDefaultBodyLimit = std::size_t(64) << 20;

// Limits of one HTTP request.
struct WebRequestOptions {
  // Longest wait for the connection to be made.
  long connectTimeoutMs = 10000;
  // Longest time for the whole transfer.
  long timeoutMs = 30000;
  // Largest body taken; a longer one (announced or sent) fails the request.
  std::size_t maxBodyBytes = kDefaultBodyLimit;
  // The schemes the address and every redirect may use ("https" keeps a request encrypted throughout).
  std::string protocols = "http,https";
  // A certificate bundle trusted instead of the system's (a server with its own certificate); "" for the system's.
  std::string caFile;
};

}  // namespace engine
