#include "level/ResourceMgr.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/net/WebClient.h"
#include "level/QApp.h"
#include "level/Util.h"

void* ResourceMgr::bundle = nullptr;

std::string ResourceMgr::ResourceLevelPath(int level) {
  return Util::AppContentPath() + "levels/" + std::to_string(level) + ".txt";
}

std::string ResourceMgr::DataPathLevelPath(int level) {
  return Util::DataPath() + "levels/" + std::to_string(level) + ".txt";
}

std::optional<std::string> ResourceMgr::LoadLevel(int level) {
  if (QApp::Instance().loadLevelFromResource) return LoadLevelFromResource(level);
  std::optional<std::string> text = LoadLevelFromDataPath(level);
  if (!text || text->empty()) text = LoadLevelFromResource(level);
  if (!text || text->empty()) engine::Log::error("加载关卡失败 " + std::to_string(level));
  return text;
}

std::optional<std::string> ResourceMgr::LoadLevelFromResource(int level) {
  engine::Log::error("从Resources加载成功 " + std::to_string(level));
  engine::WebResponse response = engine::WebClient::readFileNow(ResourceLevelPath(level));
  if (!response.ok) return std::nullopt;
  return std::move(response.text);
}

std::string ResourceMgr::LoadLevelFromDataPath(int level) {
  engine::WebResponse response = engine::WebClient::readFileNow("file://" + DataPathLevelPath(level));
  engine::Log::error("从datapath加载关卡 :" + std::to_string(level));
  return response.ok ? std::move(response.text) : std::string();
}
