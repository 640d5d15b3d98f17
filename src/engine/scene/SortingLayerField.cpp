/*
 * Reads a sorting layer name and checks it, fallback included, against one table that is built on
 * the first call and then reused.
 */
#include "engine/scene/SortingLayerField.h"

#include "engine/render/SortingLayers.h"
#include "engine/scene/FieldReader.h"

namespace engine {

std::string readSortingLayer(FieldReader& r, std::string_view field, const std::string& fallback) {
  static const SortingLayers kLayers;
  std::string name = r.get<std::string>(field, fallback);
  if (kLayers.contains(name)) return name;
  r.error(field, "unknown sorting layer '" + name + "'");
  return fallback;
}

}  // namespace engine
