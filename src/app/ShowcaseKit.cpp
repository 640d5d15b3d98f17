/*
 * Adds the kit's scene file to the current scene, installing a scene loader first when the engine
 * has none.
 */
#include "app/ShowcaseKit.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneLoader.h"
#include "fx/FxTypesRegistry.h"

bool ShowcaseKit::load(engine::Engine& engine, const std::filesystem::path& assets) {
  engine::SceneLoader* loader = engine::SceneLoader::of(engine);
  if (!loader) {
    loader = &engine::SceneLoader::install(engine, assets.string());
    // Registered before the load below; a loader that was already there keeps its types unchanged.
    registerFxTypes(loader->types().behaviours, loader->types().handlers);
  }
  std::string error;
  if (engine.scenes().loadNow(kScene, engine::LoadMode::Additive, &error)) return true;
  engine::Log::warning("The showcase's kit corner did not load: " + error);
  return false;
}
