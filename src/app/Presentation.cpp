/*
 * Prepares drawing and sound for a run. The audio system is reached through a plain pointer into
 * the engine, so the engine must still exist when WindowAudio is destroyed.
 */
#include "app/Presentation.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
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

WindowAudio::~WindowAudio() {
  // Only a device of its own is taken away; one set by someone else since then stays.
  if (system_ && (system_->device() == &mixer_ || system_->device() == &silent_)) system_->setDevice(nullptr);
}

void WindowAudio::attachTo(engine::Engine& engine) {
  auto* audio = engine.addSystem<engine::AudioSystem>(engine);
  system_ = audio;
  std::string error;
  if (mixer_.open(error)) {
    audio->setDevice(&mixer_);
  } else {
    engine::Log::warning("No sound device (" + error + "); playing silently");
    audio->setDevice(&silent_);
  }
}
