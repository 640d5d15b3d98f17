/*
 * Prepares an engine and then loads one scene into it. Systems, behaviour types, the stored level
 * and the level text are all put in place before the load.
 */
#include "play/GameScreen.h"

#include "board/BallCreator.h"
#include "board/RequiredPictures.h"
#include "engine/core/Engine.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/GameTypes.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/UiSystem.h"
#include "level/Util.h"

bool OpenGameScreen(engine::Engine& engine, const GameScreenSetup& setup, std::string& error) {
  // Each system is added only when absent, so the same engine can open several screens.
  if (!engine.system<engine::UiSystem>()) engine.addSystem<engine::UiSystem>(engine);
  if (!engine.system<engine::PhysicsSystem>()) engine.addSystem<engine::PhysicsSystem>(engine);
  engine::SceneLoader& loader = engine::SceneLoader::install(engine, setup.assets);
  registerGameTypes(loader.types().behaviours, loader.types().handlers);
  if (setup.documents) loader.useDocuments(setup.documents);
  if (setup.checkPictures) CheckRequiredPictures(loader);
  Util::SetAppContentPath(setup.assets + "/");
  if (setup.level > 0) engine::Prefs::global().setInt("OpenLevel", setup.level);
  // Assigned on every call, so an empty setup clears the text left by an earlier one.
  BallCreator::levelTextOverride = setup.levelText;
  return engine.scenes().loadNow(setup.scene, engine::LoadMode::Single, &error);
}
