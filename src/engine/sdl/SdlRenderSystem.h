#pragma once
// Draws each frame into the window, but only when it differs from the one on screen (or the engine
// marked a change, or the window needs a repaint): a still screen costs no drawing at all. When the
// window keeps its picture between frames (software), only the rectangles where the pieces changed
// are redrawn and shown. Where parts of the GL back buffer can be shown without a swap, the back
// buffer keeps the picture the same way. A window that does not keep it (other GL drivers) draws
// into a frame texture instead, where a small change also redraws only its rectangles, and shows
// the whole texture. A render size
// smaller than the game area (ScreenSettings::renderSize) draws the whole frame into a texture of
// that size and scales it onto the window, which keeps its own size.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/DirtyRegions.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/sdl/FrameTarget.h"
#include "engine/sdl/SdlDrawer.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/sdl/SubBufferPresent.h"

namespace engine {

class SdlRenderSystem : public System {
 public:
  SdlRenderSystem(Engine& engine, SdlWindow& window, const DrawListBuilder& builder, FontLibrary& fonts);

  void render() override;
  // Draws the next frame even if nothing changed (window exposed, resized).
  void forceRedraw() { force_ = true; }
  // Draws the next frame and saves it as PNG before showing it.
  void captureNextFrame(std::string pngPath) {
    capturePath_ = std::move(pngPath);
    force_ = true;
  }
  // True once the requested capture was written.
  bool captureDone() const { return captureDone_; }
  // Frames drawn and presented so far.
  int64_t framesDrawn() const { return drawn_; }
  // Frames skipped because nothing changed.
  int64_t framesSkipped() const { return skipped_; }
  // Frames that redrew only the changed rectangles.
  int64_t framesPartial() const { return partial_; }
  // The size in pixels the last frame was drawn at (smaller than the game area when asked for).
  Vec2 renderSize() const { return shownSize_; }
  const DrawList& lastList() const { return list_; }
  SdlDrawer& drawer() { return drawer_; }

 private:
  // Puts the drawn frame on the window: all of it, or only the changed rectangles (screen pixels).
  void show(bool whole, const std::vector<Rect>& rects);

  Engine& engine_;
  SdlWindow& window_;
  const DrawListBuilder& builder_;
  SdlDrawer drawer_;
  FrameTarget target_;
  SubBufferPresent subBuffer_;
  DrawList list_;
  uint64_t shownHash_ = 0;
  bool force_ = true;
  int64_t drawn_ = 0, skipped_ = 0, partial_ = 0;
  std::vector<DrawnPiece> shown_;  // the pieces of the picture on screen
  std::vector<DrawnPiece> pieces_;
  std::vector<uint64_t> digests_;  // this frame's command digests
  std::vector<DrawnPiece> knownBounds_;  // the last drawn frame's pieces, by digest
  std::vector<DrawnPiece> sortedPieces_;  // this frame's pieces, by digest
  std::vector<uint32_t> changedAt_;  // this frame's commands whose digest changed in place
  std::vector<std::pair<DrawnPiece, DrawnPiece>> replaced_;  // their pieces on screen, before and now
  bool knownStale_ = false;  // knownBounds_ is older than shown_ (frames paired in place since)
  std::vector<std::pair<uint64_t, uint32_t>> byDigest_;  // this frame's digests with their commands, sorted
  Vec2 shownScreen_{};
  Vec2 shownSize_{};  // the render size of the picture on screen
  int64_t lastDrawFrame_ = -1000;
  std::string capturePath_;
  bool captureDone_ = false;
};

}  // namespace engine
