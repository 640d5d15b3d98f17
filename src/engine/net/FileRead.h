#pragma once
// Reading a local file the way a web request would hand it over.
#include <cstddef>
#include <string>

#include "engine/net/WebResponse.h"

namespace engine {

// Largest local file read when the caller names no limit.
constexpr std::size_t kDefaultLocalFileLimit = std::size_t(64) << 20;

// Reads a file given as a path or a "file://" address. Only a regular file (a link to one is fine)
// of at most maxBytes is read; it is opened without blocking, so a named pipe, a device or a
// directory fails at once with its reason, as does a missing or unreadable file (notFound set).
WebResponse readLocalFile(const std::string& pathOrUrl, BodyKind kind, std::size_t maxBytes = kDefaultLocalFileLimit);

}  // namespace engine
