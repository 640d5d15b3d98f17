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
  force_ = false;
  shownHash_ = h;
  lastDrawFrame_ = frame;
  window_.beginDraw();
  drawer_.draw(list_);
  if (!capturePath_.empty()) {
    captureDone_ = saveRendererPng(window_.renderer(), window_.viewport(), capturePath_);
    capturePath_.clear();
  }
  window_.present();
  ++drawn_;
}

}  // namespace engine
