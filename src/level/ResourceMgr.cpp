/*
 * Finds the text of a numbered level. LoadLevel tries the data directory first and falls back to
 * the built-in resources, unless QApp asks for the built-in ones alone. Both loaders read through
 * ReadLevelFile and hand back a reason only for a refused file, which is how LoadLevel tells a
 * refusal from a level that is simply absent.
 */
#include "level/ResourceMgr.h"

#include <string>

#include "engine/core/Log.h"
#include "level/LevelFile.h"
#include "level/QApp.h"
#include "level/Util.h"

void* ResourceMgr::bundle = nullptr;

std::string ResourceMgr::ResourceLevelPath(int level) {
  return Util::AppContentPath() + "levels/" + std::to_string(level) + ".txt";
}

std::string ResourceMgr::DataPathLevelPath(int level) {
  return Util::DataPath() + "levels/" + std::to_string(level) + ".txt";
}

std::optional<std::string> ResourceMgr::LoadLevel(int level, std::string* error) {
  if (QApp::Instance().loadLevelFromResource) return LoadLevelFromResource(level, error);
  std::string refused;
  std::optional<std::string> text = LoadLevelFromDataPath(level, &refused);
  if (!refused.empty()) {
    // A file that is there but cannot be a level is a fault to report, not a level to replace.
    engine::Log::error("加载关卡失败 " + std::to_string(level));
    if (error) *error = refused;
    return std::nullopt;
  }
  // The data directory loader returns an empty string for a missing or empty file, so it is the
  // emptiness test that leads to the fallback here.
  if (!text || text->empty()) text = LoadLevelFromResource(level, error);
  if (!text || text->empty()) engine::Log::error("加载关卡失败 " + std::to_string(level));
  return text;
}

std::optional<std::string> ResourceMgr::LoadLevelFromResource(int level, std::string* error) {
  engine::Log::debug("从Resources加载成功 " + std::to_string(level));
  LevelFileRead read = ReadLevelFile(ResourceLevelPath(level));
  if (!read.text && !read.missing && error) *error = read.error;
  return std::move(read.text);
}

std::string ResourceMgr::LoadLevelFromDataPath(int level, std::string* error) {
  LevelFileRead read = ReadLevelFile("file://" + DataPathLevelPath(level));
  engine::Log::debug("从datapath加载关卡 :" + std::to_string(level));
  // An empty file must not set the error: LoadLevel takes any reason as a refusal and would then
  // skip the built-in level.
  if (!read.text && !read.missing && !read.empty && error) *error = read.error;
  return read.text ? std::move(*read.text) : std::string();
}
