#pragma once
// Downloads the packed level bundle into the persistent data folder as "levels.assetbundle". Nothing
// in the game reads it back; level texts come from ResourceMgr.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/net/WebClient.h"

class LoadBundle {
 public:
  // Address of the bundle (a deployment setting).
  std::string BundleURL = "http://localhost:8000/levels.assetbundle";
  // Called on the main thread when the download ended: ok, or the error text.
  std::function<void(bool ok, const std::string& error)> onFinished;

  // Starts the download when the scene object starts; this object must outlive the client's answer.
  void Start(engine::WebClient& client);
  // Streams BundleURL into the data folder's "levels.assetbundle" through a fresh temporary file,
  // held to the settings' download size limit; a failed request (or one past the limit) logs
  // "WWW download had an error:" + the request's error and leaves the old file as it was.
  void DownloadAndCache(engine::WebClient& client);

  // Writes the first length bytes (at most the bytes given) to path + "//" + name, replacing any file
  // through a fresh temporary file (see engine::TempFile); false when it cannot be written.
  static bool CreateModelFile(const std::string& path, const std::string& name, const std::vector<std::uint8_t>& bytes,
                              std::size_t length);
};
