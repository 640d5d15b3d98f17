#pragma once
// The one HTTP GET a backend runs for httpGet and httpDownload: libcurl on the desktop, the
// browser's fetch in the browser build.
#include <atomic>
#include <cstddef>
#include <functional>
#include <string>

#include "engine/net/WebResponse.h"

namespace engine {

// Takes each piece of the body; false stops the transfer.
using BodySink = std::function<bool(const char* data, std::size_t size)>;

// Runs the GET (only the options' protocols), handing the body to sink within the options' limits; fills
// status, error and ok, with sinkError() as the error of a failed sink. A set cancel flag aborts it.
WebResponse performGet(const std::string& url, const WebRequestOptions& options, const std::atomic<bool>* cancel,
                       const BodySink& sink, const std::function<std::string()>& sinkError);

}  // namespace engine
