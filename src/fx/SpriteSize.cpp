/*
 * Converts a PNG's pixel size to world units. Each failure returns a zero vector, so a caller can
 * multiply the result without checking it.
 */
#include "fx/SpriteSize.h"

#include "engine/render/SpriteCatalog.h"
#include "engine/scene/SceneLoader.h"

engine::Vec2 SpriteWorldSize(engine::Engine& engine, const std::string& sprite) {
  auto* loader = engine::SceneLoader::of(engine);
  if (sprite.empty() || !loader) return {};
  auto px = engine::SpriteCatalog::readPngSize(loader->assetsDir() + "/sprites/" + sprite + ".png");
  if (!px) return {};
  return {float(px->first) / engine::kPixelsPerUnit, float(px->second) / engine::kPixelsPerUnit};
}
