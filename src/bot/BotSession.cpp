#include "bot/BotSession.h"

#include "board/BallCreator.h"
#include "engine/core/Random.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/GameTypes.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/UiSystem.h"
#include "level/QApp.h"
#include "level/Util.h"
#include "play/GamePlay.h"

namespace {
// Frames the start may take: board slide, intro banner.
constexpr int kStartFrames = 60 * 60;
}  // namespace

BotSession::BotSession(engine::Vec2 screen) {
  engine_ = std::make_unique<engine::Engine>();
  engine_->addSystem<engine::UiSystem>(*engine_);
  runner_ = std::make_unique<engine::HeadlessRunner>(*engine_, screen);
}

bool BotSession::open(const BotLevel& level, uint64_t seed, const std::string& assets, std::string& error) {
  seed_ = seed;
  level_ = level.number;
  engine::Random::global().setSeed(seed);
  engine::Engine& e = *engine_;
  e.addSystem<engine::PhysicsSystem>(e);
  engine::SceneLoader& loader = engine::SceneLoader::install(e, assets);
  registerGameTypes(loader.types().behaviours, loader.types().handlers);
  QApp::Instance().loadLevelFromResource = true;
  Util::SetAppContentPath(assets + "/");
  engine::Prefs::global().setInt("OpenLevel", level.number);
  BallCreator::levelTextOverride.reset();
  if (!level.text.empty()) BallCreator::levelTextOverride = level.text;
  if (!e.scenes().loadNow("game", engine::LoadMode::Single, &error)) return false;
  runner_->runUntil([&e] {
    if (e.time().frameCount < 2) return false;
    GameState s = GamePlay::GameStatus();
    bool waiting = s == GameState::Playing || s == GameState::GameOver || s == GameState::Win;
    return GamePlay::Instance && waiting && !BallCreator::checking && !BallCreator::changing;
  }, kStartFrames);
  if (!BallCreator::Instance) {
    error = "the game screen has no board";
    return false;
  }
  if (!BallCreator::Instance->lastLoad.ok) {
    error = BallCreator::Instance->lastLoad.error;
    return false;
  }
  return true;
}
