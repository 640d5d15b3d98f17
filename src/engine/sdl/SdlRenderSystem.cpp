#include "engine/sdl/SdlRenderSystem.h"

#include "engine/render/ScreenSettings.h"
#include "engine/sdl/OffscreenCapture.h"

namespace engine {

SdlRenderSystem::SdlRenderSystem(Engine& engine, SdlWindow& window, const DrawListBuilder& builder, FontLibrary& fonts)
    : engine_(engine), window_(window), builder_(builder), drawer_(window.renderer(), builder.catalog(), fonts) {}

void SdlRenderSystem::render() {
  int64_t frame = engine_.time().frameCount;
  if (auto* s = engine_.system<ScreenSettings>(); s && s->targetFrameRate > 0 && s->targetFrameRate < 60) {
    int64_t every = (60 + s->targetFrameRate - 1) / s->targetFrameRate;
    if (frame - lastDrawFrame_ < every && !force_) return;
  }
  // A marked change that draws the same picture is no change: the digest decides.
  engine_.consumeDirty();
  builder_.build(engine_, window_.screenSize(), list_);
  uint64_t h = list_.hash();
  if (!force_ && h == shownHash_) {
    ++skipped_;
    return;
  }
  bool full = force_ || !window_.keepsPicture() || !capturePath_.empty() || shownScreen_ != list_.screen;
  force_ = false;
  shownHash_ = h;
  lastDrawFrame_ = frame;
  std::vector<Rect> rects;
  if (window_.keepsPicture()) {
    pieces_.resize(list_.commands.size());
    for (size_t i = 0; i < pieces_.size(); ++i)
      pieces_[i] = {commandDigest(list_.commands[i]), drawer_.bounds(list_.commands[i])};
    if (!full) rects = DirtyRegions::diff(shown_, pieces_, list_.screen, true);
    shown_.swap(pieces_);
    shownScreen_ = list_.screen;
    if (!full && rects.size() == 1 && rects[0] == Rect{0, 0, list_.screen.x, list_.screen.y}) full = true;
  }
  if (full) {
    window_.beginDraw();
    drawer_.draw(list_);
  } else if (!rects.empty()) {
    window_.beginPartialDraw();
    drawer_.drawRegions(list_, rects, &shown_);
    ++partial_;
  }
  if (!capturePath_.empty()) {
    captureDone_ = saveRendererPng(window_.renderer(), window_.viewport(), capturePath_);
    capturePath_.clear();
  }
  if (full) window_.present();
  else window_.presentRects(rects);
  ++drawn_;
}

}  // namespace engine
