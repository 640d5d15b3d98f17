/*
 * Reads a level file as text through WebClient, keeping a missing file apart from other failures,
 * and treats a successful read of nothing as a refusal.
 */
#include "level/LevelFile.h"

#include "engine/net/WebClient.h"

LevelFileRead ReadLevelFile(const std::string& pathOrUrl) {
  LevelFileRead out;
  engine::WebResponse r = engine::WebClient::readFileNow(pathOrUrl, engine::BodyKind::Text, kMaxLevelFileBytes);
  if (!r.ok) {
    out.missing = r.notFound;
    out.error = r.error;
    return out;
  }
  if (r.text.empty()) {
    std::string path = pathOrUrl.starts_with("file://") ? pathOrUrl.substr(7) : pathOrUrl;
    out.empty = true;
    out.error = path + ": the file is empty";
    return out;
  }
  out.text = std::move(r.text);
  return out;
}
