#pragma once
// A plain HTTP(S) GET (libcurl on the desktop, the browser's fetch in the browser build), run on the
// calling thread. Every body is held to the request's size limit: an announced length above it is
// refused before anything arrives, and a body that runs past it is cut off, as a failed request.
#include <atomic>
#include <filesystem>
#include <string>

#include "engine/net/WebResponse.h"

namespace engine {

// Fetches the address into memory; only http and https are followed. A set cancel flag aborts the transfer.
WebResponse httpGet(const std::string& url, BodyKind kind, const WebRequestOptions& options,
                    const std::atomic<bool>* cancel = nullptr);
// Fetches the address into a fresh temporary file beside target (see TempFile) and, when the whole
// body arrived, renames it over target; on any failure the target is left as it was. The response
// carries no body, only bytesReceived.
WebResponse httpDownload(const std::string& url, const std::filesystem::path& target, const WebRequestOptions& options,
                         const std::atomic<bool>* cancel = nullptr);

// POSTs body, sent as contentType, to the address and waits for the answer, whose body is dropped
// (ok for a status below 400, as httpGet). Only the options' protocols are followed.
WebResponse httpPost(const std::string& url, const std::string& contentType, const std::string& body,
                     const WebRequestOptions& options);

}  // namespace engine
