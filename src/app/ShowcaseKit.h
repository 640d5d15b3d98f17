#pragma once
// The presentation kit's corner of the showcase: the "showcase" scene file (twinkling stars, a
// launcher glint, a looping tween, a tiled animation and a fading hint), loaded on top of the
// showcase built in code, so the kit is shown exactly as scene files place it.
#include <filesystem>

#include "engine/core/Engine.h"

struct ShowcaseKit {
  static constexpr const char* kScene = "showcase";
  // Installs the scene loader on the engine (once) with the kit's behaviours and adds the scene;
  // false (logged) when the file is missing or broken; the rest of the showcase stays.
  static bool load(engine::Engine& engine, const std::filesystem::path& assets);
};
