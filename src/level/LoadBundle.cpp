/*
 * Stores level data in files: a bundle downloaded into the persistent data folder, or a byte
 * buffer given by the caller. Both create the folder first and go through a temporary file. A
 * download reports its outcome through onFinished, a buffer write through its return value.
 */
#include "level/LoadBundle.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/net/TempFile.h"
#include "level/Settings.h"
#include "level/Util.h"

void LoadBundle::Start(engine::WebClient& client) { DownloadAndCache(client); }

void LoadBundle::DownloadAndCache(engine::WebClient& client) {
  std::string folder = Util::PersistentDataPath();
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  engine::WebRequestOptions options;
  options.maxBodyBytes = static_cast<std::size_t>(Settings::current().downloadMaxBytes());
  // The body streams into a temporary file beside its target and replaces it only when complete.
  client.download(BundleURL, std::filesystem::path(folder) / "levels.assetbundle",
                  [this, folder](engine::WebResponse response) {
                    // The handler reaches onFinished through this, so the LoadBundle must still
                    // exist when the response arrives. The folder is captured as a copy because
                    // the local ends with the function.
                    if (!response.ok) {
                      std::string error = "WWW download had an error:" + response.error;
                      engine::Log::error(error);
                      if (onFinished) onFinished(false, error);
                      return;
                    }
                    engine::Log::debug(folder);
                    engine::Log::debug("bytes :" + std::to_string(response.bytesReceived));
                    engine::Log::debug("写入成功 :" + std::to_string(response.bytesReceived));
                    if (onFinished) onFinished(true, std::string());
                  },
                  options);
}

bool LoadBundle::CreateModelFile(const std::string& path, const std::string& name,
                                 const std::vector<std::uint8_t>& bytes, std::size_t length) {
  // A length beyond the buffer is cut to its size, so the write never reads past the end.
  if (length > bytes.size()) length = bytes.size();
  std::error_code ec;
  std::filesystem::create_directories(path, ec);
  const std::string target = path + "//" + name;
  engine::TempFile file(target);
  // The commit is tried only after the write succeeded. The reason is taken from the file object,
  // so it has to be read while that is still in scope.
  if (!file.write(bytes.data(), length) || !file.commit()) {
    engine::Log::error("写入失败 :" + target + ": " + file.error());
    return false;
  }
  engine::Log::debug("写入成功 :" + std::to_string(length));
  return true;
}
