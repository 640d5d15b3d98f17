#pragma once
// The presentation showcase: a background, balls on several sorting layers, a turning launcher, a
// tweened ball, a frame animation, a particle burst, and a canvas panel with a title, a small text,
// a filling bar and a button that plays a sound (it grows while pressed); the presentation kit's
// corner comes from the "showcase" scene file (ShowcaseKit). Used by --showcase, --demo and the tests.
#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/SpriteCatalog.h"

struct Showcase {
  engine::Handle<engine::GameObject> camera;
  engine::Handle<engine::GameObject> canvas;
  engine::Handle<engine::GameObject> panel;    // "Canvas/Panel"
  engine::Handle<engine::GameObject> button;   // "Canvas/Panel/PlayButton"
  engine::Handle<engine::GameObject> bar;      // "Canvas/Panel/Bar/Fill"
  engine::Handle<engine::GameObject> launcher;
  engine::Handle<engine::GameObject> sparks;   // the particle emitter
  int* taps = nullptr;                         // button clicks so far (owned by the scene)

  // Builds the showcase into the engine's active scene. Sounds come from <assets>/sound; a missing
  // file is reported once in the log.
  static Showcase build(engine::Engine& engine, const engine::SpriteCatalog& catalog,
                        const std::filesystem::path& assets);
};
