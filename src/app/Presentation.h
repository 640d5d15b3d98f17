#pragma once
// What every way of running the game shares for drawing: the sprite catalog of the assets folder,
// the sorting layers, the draw list builder with the canvas pass, and the fonts.
#include <filesystem>
#include <memory>

#include "engine/render/DrawListBuilder.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/SdlAudioDevice.h"

namespace engine {
class AudioSystem;
class Engine;
}

struct Presentation {
  std::filesystem::path assets;
  engine::SpriteCatalog catalog;
  engine::SortingLayers layers;
  std::unique_ptr<engine::DrawListBuilder> builder;
  engine::FontLibrary fonts;

  // Reads the sprite index of <assets>/sprites; false (logged) when the folder is missing.
  bool load(const std::filesystem::path& assetsDir);
};

// Sound for a windowed run: the mixer when the machine has a sound device, else silence (logged).
// Lives as long as the engine it plays for.
class WindowAudio {
 public:
  explicit WindowAudio(const std::filesystem::path& soundDir) : mixer_(soundDir) {}
  // Takes its device away from the engine, so sounds the engine's last objects stop go nowhere.
  ~WindowAudio();
  WindowAudio(const WindowAudio&) = delete;
  WindowAudio& operator=(const WindowAudio&) = delete;
  // Adds the engine's audio system with whichever device could be opened.
  void attachTo(engine::Engine& engine);

 private:
  engine::AudioSystem* system_ = nullptr;
  engine::SdlAudioDevice mixer_;
  engine::NullAudioDevice silent_;
};
