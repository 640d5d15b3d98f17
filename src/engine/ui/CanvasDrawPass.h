#pragma once
// Turns every visible canvas into draw commands: images (with fill amount and preserve aspect),
// plain colour rectangles, texts, clipped by masks, faded by canvas groups, with the pressed look of
// buttons. Overlay canvases draw over the world; camera canvases sort with it.
#include <vector>

#include "engine/render/DrawListBuilder.h"
#include "engine/ui/CanvasLayout.h"

namespace engine {

class Canvas;

class CanvasDrawPass {
 public:
  // Sorting layer index given to overlay canvases (above every named layer).
  static constexpr int kOverlayLayer = 1 << 20;

  // Appends the commands of every canvas of the engine; `nodes` is the layouts' storage.
  static void append(Engine& engine, DrawList& out, const SpriteCatalog& catalog, const SortingLayers& layers,
                     std::vector<UiNode>& nodes);
  // Appends the commands of one canvas, laid out in `nodes`.
  static void appendCanvas(const Canvas& canvas, DrawList& out, const SpriteCatalog& catalog, const SortingLayers& layers,
                           std::vector<UiNode>& nodes);
  // Installs the pass on a builder.
  static void install(DrawListBuilder& builder);
};

}  // namespace engine
