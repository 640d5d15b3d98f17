/*
 * Runs a level in an engine without a window and brings it to the point where a bot can act.
 * open() seeds the random numbers, builds the game screen and then runs frames until the board is
 * at rest; a failed step ends it with false. The engine and its runner live as long as the
 * session.
 */
#include "bot/BotSession.h"

#include "board/BallCreator.h"
#include "engine/core/Random.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/UiSystem.h"
#include "level/QApp.h"
#include "play/GamePlay.h"
#include "play/GameScreen.h"

namespace {
// Frames the start may take: board slide, intro banner.
constexpr int kStartFrames = 60 * 60;
}  // namespace

BotSession::BotSession(engine::Vec2 screen) {
  engine_ = std::make_unique<engine::Engine>();
  engine_->addSystem<engine::UiSystem>(*engine_);
  runner_ = std::make_unique<engine::HeadlessRunner>(*engine_, screen);
}

BotSession::~BotSession() {
  runner_.reset();  // takes its recording device away from the engine, which is still whole
  engine_.reset();
}

bool BotSession::open(const BotLevel& level, uint64_t seed, const std::string& assets, std::string& error,
                      const engine::DocumentCache* documents) {
  setSeed(seed);
  return build(level, assets, error, documents) && begin(error);
}

void BotSession::setSeed(uint64_t seed) {
  seed_ = seed;
  // The generator is global, so seeding one session reseeds every other user of it.
  engine::Random::global().setSeed(seed);
}

bool BotSession::build(const BotLevel& level, const std::string& assets, std::string& error,
                       const engine::DocumentCache* documents) {
  level_ = level.number;
  QApp::Instance().loadLevelFromResource = true;
  GameScreenSetup setup;
  setup.assets = assets;
  setup.documents = documents;
  setup.level = level.number;
  if (!level.text.empty()) setup.levelText = level.text;
  return OpenGameScreen(*engine_, setup, error);
}

bool BotSession::begin(std::string& error) {
  engine::Engine& e = *engine_;
  runner_->runUntil([&e] {
    if (e.time().frameCount < 2) return false;
    GameState s = GamePlay::GameStatus();
    // A finished level ends the wait too, so one that is already won or lost does not run on to
    // the 3600-frame limit.
    bool waiting = s == GameState::Playing || s == GameState::GameOver || s == GameState::Win;
    return GamePlay::Instance && waiting && !BallCreator::checking && !BallCreator::changing;
  }, kStartFrames);
  // Tested before lastLoad is read, since that goes through the same pointer.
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
