#include "app/Presentation.h"

#include "engine/core/Log.h"
#include "engine/ui/CanvasDrawPass.h"

bool Presentation::load(const std::filesystem::path& assetsDir) {
  assets = assetsDir;
  builder = std::make_unique<engine::DrawListBuilder>(catalog, layers);
  engine::CanvasDrawPass::install(*builder);
  if (!catalog.load(assetsDir / "sprites")) {
    engine::Log::error("No sprites in " + (assetsDir / "sprites").string() +
                       "; build the assets (scripts/build) or pass --assets DIR");
    return false;
  }
  return true;
}
