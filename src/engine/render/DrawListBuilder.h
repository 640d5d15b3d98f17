#pragma once
// Turns the sprite renderers and particle emitters on active objects of the loaded scenes into draw
// commands seen through the main camera, in the order of a walk of the scenes, from a list kept
// between frames (WorldDrawCache: only what changed is made again); further passes (the interface
// canvas) append their own commands before the final sort.
#include <functional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/render/WorldDrawCache.h"

namespace engine {

class Camera;

class DrawListBuilder {
 public:
  using Pass = std::function<void(Engine&, DrawList&)>;

  DrawListBuilder(const SpriteCatalog& catalog, const SortingLayers& layers) : catalog_(catalog), layers_(layers) {}
  // Adds a pass run after the world objects (the canvas adds one).
  void addPass(Pass pass) { passes_.push_back(std::move(pass)); }
  // Fills the list for a screen size in pixels and sorts it (the world's part kept from the last build
  // where nothing changed).
  void build(Engine& engine, Vec2 screen, DrawList& out) const;
  // The command for one sprite renderer seen through a camera (false when nothing is drawn).
  bool spriteCommand(const class SpriteRenderer& r, const Camera& cam, Vec2 screen, DrawCommand& out) const;
  // Appends the commands of an emitter's live particles seen through a camera.
  void emitterCommands(const class ParticleEmitter& e, const Camera& cam, Vec2 screen, DrawList& out) const;

  const SpriteCatalog& catalog() const { return catalog_; }
  const SortingLayers& layers() const { return layers_; }

 private:
  const SpriteCatalog& catalog_;
  const SortingLayers& layers_;
  std::vector<Pass> passes_;
  mutable WorldDrawCache world_;  // a cache: building stays a const look at the scenes
};

}  // namespace engine
