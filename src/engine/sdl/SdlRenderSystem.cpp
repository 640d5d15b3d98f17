#include "engine/sdl/SdlRenderSystem.h"

#include <SDL.h>

#include <algorithm>

#include "engine/render/ScreenSettings.h"
#include "engine/sdl/OffscreenCapture.h"

namespace engine {

SdlRenderSystem::SdlRenderSystem(Engine& engine, SdlWindow& window, const DrawListBuilder& builder, FontLibrary& fonts)
    : engine_(engine),
      window_(window),
      builder_(builder),
      drawer_(window.renderer(), builder.catalog(), fonts),
      target_(window.renderer()),
      subBuffer_(window.window(), window.renderer()) {}

void SdlRenderSystem::render() {
  int64_t frame = engine_.time().frameCount;
  auto* settings = engine_.system<ScreenSettings>();
  if (settings && settings->targetFrameRate > 0 && settings->targetFrameRate < 60) {
    int64_t every = (60 + settings->targetFrameRate - 1) / settings->targetFrameRate;
    if (frame - lastDrawFrame_ < every && !force_) return;
  }
  // A marked change that draws the same picture is no change: the digest decides.
  engine_.consumeDirty();
  builder_.build(engine_, window_.screenSize(), list_);
  Vec2 size = settings ? settings->renderSize(list_.screen) : list_.screen;
  // Each command's digest once: the frame's digest and the changed pieces both come from them.
  digests_.resize(list_.commands.size());
  for (size_t i = 0; i < digests_.size(); ++i) digests_[i] = digestOf(list_.commands[i]);
  uint64_t h = list_.hash(digests_);
  if (!force_ && h == shownHash_ && size == shownSize_) {
    ++skipped_;
    return;
  }
  // The picture is kept between frames by the window itself (software), by a GL back buffer that
  // is never swapped, else by the frame texture. Drawn straight into the back buffer a frame needs
  // no texture the size of the window nor a copy of its changed parts.
  bool scaled = !(size == list_.screen);
  bool windowKeeps = window_.keepsPicture() || subBuffer_.available();
  bool fresh = false;
  bool viaTarget = (scaled || !windowKeeps) && target_.ensure(size, fresh);
  bool keeps = !scaled && (viaTarget || windowKeeps);
  bool full = force_ || !keeps || fresh || scaled || !capturePath_.empty() || shownScreen_ != list_.screen ||
              !(shownSize_ == size);
  force_ = false;
  shownHash_ = h;
  shownSize_ = size;
  lastDrawFrame_ = frame;
  std::vector<Rect> rects;
  size_t n = list_.commands.size();
  bool paired = false;  // the changed pieces were found in place
  if (keeps && !full && n == shown_.size()) {
    // Most frames change a few commands in their places in the list: those are paired with the
    // pieces on screen at the same places, with no sorting by digest.
    changedAt_.clear();
    for (size_t i = 0; i < n && changedAt_.size() * 4 <= n; ++i)
      if (digests_[i] != shown_[i].digest) changedAt_.push_back(uint32_t(i));
    if (changedAt_.size() * 4 <= n) {
      replaced_.clear();
      for (uint32_t i : changedAt_) {
        DrawnPiece now{digests_[i], drawer_.bounds(list_.commands[i])};
        replaced_.push_back({shown_[i], now});
        shown_[i] = now;
      }
      rects = DirtyRegions::diffInPlace(replaced_, list_.screen);
      knownStale_ = paired = true;
      if (rects.size() == 1 && rects[0] == Rect{0, 0, list_.screen.x, list_.screen.y}) full = true;
    }
  }
  if (keeps && !paired && knownStale_) {
    // The last frames were paired in place: the pieces on screen by digest again.
    knownBounds_ = shown_;
    std::sort(knownBounds_.begin(), knownBounds_.end(),
              [](const DrawnPiece& a, const DrawnPiece& b) { return a.digest < b.digest; });
  }
  if (keeps && !paired) {
    knownStale_ = false;
    // A command's bounds follow from what it draws: one drawn last frame under the same digest
    // keeps them (no text laid out again). This frame's commands by digest are walked beside the
    // last frame's pieces, which are by digest already.
    byDigest_.resize(n);
    for (size_t i = 0; i < n; ++i) byDigest_[i] = {digests_[i], uint32_t(i)};
    std::sort(byDigest_.begin(), byDigest_.end());
    pieces_.resize(n);
    sortedPieces_.resize(n);
    size_t j = 0;
    for (size_t k = 0; k < n; ++k) {
      auto [digest, i] = byDigest_[k];
      while (j < knownBounds_.size() && knownBounds_[j].digest < digest) ++j;
      bool known = j < knownBounds_.size() && knownBounds_[j].digest == digest;
      pieces_[i] = sortedPieces_[k] = {digest, known ? knownBounds_[j].bounds : drawer_.bounds(list_.commands[i])};
    }
    if (!full) rects = DirtyRegions::diffSorted(knownBounds_, sortedPieces_, list_.screen, true);
    knownBounds_.swap(sortedPieces_);
    shown_.swap(pieces_);
    shownScreen_ = list_.screen;
    if (!full && rects.size() == 1 && rects[0] == Rect{0, 0, list_.screen.x, list_.screen.y}) full = true;
  }
  if (viaTarget) {
    target_.begin(list_.screen);
    if (full) {
      drawer_.draw(list_);
    } else if (!rects.empty()) {
      drawer_.drawRegions(list_, rects, &shown_);
      ++partial_;
    }
    target_.finish();
    window_.beginCoverDraw();
    target_.show();
  } else if (full) {
    // A software frame paints its whole game area itself: only the bars beside it are cleared.
    if (drawer_.software()) window_.beginCoverDraw();
    else window_.beginDraw();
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
  show(full || viaTarget, rects);
  ++drawn_;
}

void SdlRenderSystem::show(bool whole, const std::vector<Rect>& rects) {
  if (subBuffer_.available()) {
    // No swap but for a new window size: the back buffer keeps the picture for the next partial redraw.
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(window_.renderer(), &w, &h);
    std::vector<Rect> out;
    if (whole) {
      out.push_back({0, 0, float(w), float(h)});
    } else {
      Rect vp = window_.viewport();
      out.reserve(rects.size());
      for (const Rect& r : rects) out.push_back({r.x + vp.x, r.y + vp.y, r.w, r.h});
    }
    // After a swap for a new window size the back buffer holds nothing: the next frame is whole
    // (drawn after the driver has sized its buffers to the window).
    if (!subBuffer_.show(out)) force_ = true;
    return;
  }
  // The window shows the copied texture in full; a kept window picture shows only what changed.
  if (whole) window_.present();
  else window_.presentRects(rects);
}

}  // namespace engine
