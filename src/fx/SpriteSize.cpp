#include "fx/SpriteSize.h"

#include <map>

#include "engine/render/SpriteCatalog.h"
#include "engine/scene/SceneLoader.h"

engine::Vec2 SpriteWorldSize(engine::Engine& engine, const std::string& sprite) {
  if (sprite.empty()) return {};
  auto* loader = engine::SceneLoader::of(engine);
  if (!loader) return {};
  // The pictures of one assets folder never change while the game runs.
  static std::map<std::string, engine::Vec2> known;
  std::string file = loader->assetsDir() + "/sprites/" + sprite + ".png";
  if (auto it = known.find(file); it != known.end()) return it->second;
  engine::Vec2 size{};
  if (auto px = engine::SpriteCatalog::readPngSize(file))
    size = {float(px->first) / engine::kPixelsPerUnit, float(px->second) / engine::kPixelsPerUnit};
  known[file] = size;
  return size;
}
