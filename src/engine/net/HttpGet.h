#pragma once
// A plain HTTP(S) GET with libcurl, run on the calling thread.
#include <atomic>
#include <string>

#include "engine/net/WebResponse.h"

namespace engine {

// Fetches the address; only http and https are followed. A set cancel flag aborts the transfer.
WebResponse httpGet(const std::string& url, BodyKind kind, const WebRequestOptions& options,
                    const std::atomic<bool>* cancel = nullptr);

}  // namespace engine
