#include "level/LoadBundle.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "level/Util.h"

void LoadBundle::Start(engine::WebClient& client) { DownloadAndCache(client); }

void LoadBundle::DownloadAndCache(engine::WebClient& client) {
  client.getBytes(BundleURL, [this](engine::WebResponse response) {
    if (!response.ok) {
      std::string error = "WWW download had an error:" + response.error;
      engine::Log::error(error);
      if (onFinished) onFinished(false, error);
      return;
    }
    std::string folder = Util::PersistentDataPath();
    engine::Log::error(folder);
    engine::Log::error("bytes :" + std::to_string(response.bytes.size()));
    bool written = CreateModelFile(folder, "levels.assetbundle", response.bytes, response.bytes.size());
    if (onFinished) onFinished(written, written ? std::string() : "could not write levels.assetbundle");
  });
}

bool LoadBundle::CreateModelFile(const std::string& path, const std::string& name,
                                 const std::vector<std::uint8_t>& bytes, std::size_t length) {
  if (length > bytes.size()) length = bytes.size();
  std::error_code ec;
  std::filesystem::create_directories(path, ec);
  const std::string target = path + "//" + name;
  const std::string temp = target + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) {
      engine::Log::error("写入失败 :" + target);
      return false;
    }
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(length));
    out.flush();
    if (!out) {
      engine::Log::error("写入失败 :" + target);
      std::remove(temp.c_str());
      return false;
    }
  }
  std::filesystem::rename(temp, target, ec);
  if (ec) {
    engine::Log::error("写入失败 :" + target);
    std::remove(temp.c_str());
    return false;
  }
  engine::Log::error("写入成功 :" + std::to_string(length));
  return true;
}
