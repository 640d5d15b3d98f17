#pragma once
// Reading a local file the way a web request would hand it over.
#include <string>

#include "engine/net/WebResponse.h"

namespace engine {

// Reads a file given as a path or a "file://" address; fails for a missing, unreadable or directory path.
WebResponse readLocalFile(const std::string& pathOrUrl, BodyKind kind);

}  // namespace engine
