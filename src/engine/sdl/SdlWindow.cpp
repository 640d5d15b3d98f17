#include "engine/sdl/SdlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/sdl/Letterbox.h"
#include "engine/sdl/X11Window.h"

namespace engine {

SdlWindow::SdlWindow() = default;

SdlWindow::~SdlWindow() {
  x11_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
}

namespace {
// A graphics device GL can run on (a render node, or the proprietary driver's device); without
// one, GL is a CPU rasteriser. Other platforms always have one.
bool hasGraphicsDevice() {
#if defined(__linux__) && !defined(__ANDROID__)
  std::error_code ec;
  if (std::filesystem::exists("/dev/nvidia0", ec)) return true;
  for (const auto& e : std::filesystem::directory_iterator("/dev/dri", ec))
    if (e.path().filename().string().rfind("renderD", 0) == 0) return true;
  return false;
#else
  return true;
#endif
}
}  // namespace

bool SdlWindow::open(const std::string& title, int width, int height, RendererChoice choice, bool hidden,
                     std::string& error) {
  bool device = hasGraphicsDevice();
  if (choice == RendererChoice::Auto && !device) choice = RendererChoice::Software;
  // GL without a graphics device is Mesa's CPU rasteriser, which wakes a thread per core for every
  // flush: for a frame that changed a few small rectangles the switching costs more than the
  // drawing. Two threads keep a full frame about as fast. Read before the GL context is made; a
  // player's own setting stays.
#if defined(__linux__) && !defined(__ANDROID__)
  if (choice != RendererChoice::Software && !device) setenv("LP_NUM_THREADS", "2", 0);
#endif
  if (choice != RendererChoice::Software) {
    // The renderer draws flat pictures in order: no depth, stencil or multisampled buffers.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
  }
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
  if (choice != RendererChoice::Software) flags |= SDL_WINDOW_OPENGL;
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
  if (!window_ && (flags & SDL_WINDOW_OPENGL)) {
    flags &= ~Uint32(SDL_WINDOW_OPENGL);
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
  }
  if (!window_) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return false;
  }
  if (choice != RendererChoice::Software) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer_ && choice == RendererChoice::OpenGL) {
      error = std::string("the GL renderer is not available: ") + SDL_GetError();
      return false;
    }
  }
  if (!renderer_) {
    // The window's own shared image, not a GL texture behind it: nothing of GL gets loaded.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!renderer_) {
    error = std::string("cannot create a renderer: ") + SDL_GetError();
    return false;
  }
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer_, &info) == 0) rendererName_ = info.name;
  if (rendererName_ == "opengl") {
    // The renderer compiled all its shaders when it was made: the driver's shader language compiler
    // and its built-in functions (Mesa: ~8 MB) are let go until something compiles again.
    SDL_RenderFlush(renderer_);  // the renderer's context is current from here
    using ReleaseCompilerFn = void (*)();
    if (auto release = reinterpret_cast<ReleaseCompilerFn>(SDL_GL_GetProcAddress("glReleaseShaderCompiler")))
      release();
  }
  keepsPicture_ = rendererName_ == "software";
  x11_ = std::make_unique<X11Window>(window_);
  updateViewport();
  return true;
}

void SdlWindow::restore(const WindowPlacement& p) {
  if (!window_) return;
  SDL_SetWindowSize(window_, p.width, p.height);
  // Only where some display still shows the window's corner area.
  SDL_Rect probe{p.x, p.y, std::min(p.width, 64), std::min(p.height, 64)};
  for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
    SDL_Rect bounds, overlap;
    if (SDL_GetDisplayBounds(i, &bounds) == 0 && SDL_IntersectRect(&probe, &bounds, &overlap)) {
      SDL_SetWindowPosition(window_, p.x, p.y);
      break;
    }
  }
  windowed_ = placement();
  if (p.fullscreen != fullscreen_) toggleFullscreen();
  updateViewport();
}

WindowPlacement SdlWindow::placement() const {
  if (!window_ || fullscreen_) return {windowed_.x, windowed_.y, windowed_.width, windowed_.height, fullscreen_};
  WindowPlacement p;
  SDL_GetWindowPosition(window_, &p.x, &p.y);
  SDL_GetWindowSize(window_, &p.width, &p.height);
  return p;
}

void SdlWindow::toggleFullscreen() {
  if (!window_) return;
  if (!fullscreen_) windowed_ = placement();
  if (SDL_SetWindowFullscreen(window_, fullscreen_ ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) return;
  fullscreen_ = !fullscreen_;
  updateViewport();
}

void SdlWindow::updateViewport() {
  int ow = 0, oh = 0, ww = 0, wh = 0;
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  SDL_GetWindowSize(window_, &ww, &wh);
  pixelScale_ = {ww > 0 ? float(ow) / ww : 1.0f, wh > 0 ? float(oh) / wh : 1.0f};
  viewport_ = Letterbox::fit({float(ow), float(oh)});
}

Vec2 SdlWindow::toScreen(Vec2 p) const {
  return {p.x * pixelScale_.x - viewport_.x, p.y * pixelScale_.y - viewport_.y};
}

Vec2 SdlWindow::touchToScreen(float nx, float ny) const {
  // SDL's renderer hands finger positions over relative to its viewport (the game area once a frame
  // was drawn, the whole output before that), not to the window.
  SDL_Rect v{0, 0, 0, 0};
  SDL_RenderGetViewport(renderer_, &v);
  if (v.w <= 0 || v.h <= 0) {
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    v = {0, 0, ow, oh};
  }
  return {v.x + nx * v.w - viewport_.x, v.y + ny * v.h - viewport_.y};
}

void SdlWindow::beginDraw() {
  SDL_RenderSetViewport(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_Rect vp{int(viewport_.x), int(viewport_.y), int(viewport_.w), int(viewport_.h)};
  SDL_RenderSetViewport(renderer_, &vp);
}

void SdlWindow::beginCoverDraw() {
  SDL_RenderSetViewport(renderer_, nullptr);
  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  int x = int(viewport_.x), y = int(viewport_.y), w = int(viewport_.w), h = int(viewport_.h);
  // The bars beside and above/below the game area: none when the window has the game's shape.
  SDL_Rect bars[4] = {{0, 0, ow, y}, {0, y + h, ow, oh - y - h}, {0, y, x, h}, {x + w, y, ow - x - w, h}};
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  for (const SDL_Rect& r : bars)
    if (r.w > 0 && r.h > 0) SDL_RenderFillRect(renderer_, &r);
  SDL_Rect vp{x, y, w, h};
  SDL_RenderSetViewport(renderer_, &vp);
}

void SdlWindow::beginPartialDraw() {
  SDL_Rect vp{int(viewport_.x), int(viewport_.y), int(viewport_.w), int(viewport_.h)};
  SDL_RenderSetViewport(renderer_, &vp);
}

void SdlWindow::present() { SDL_RenderPresent(renderer_); }

void SdlWindow::presentRects(const std::vector<Rect>& rects) {
  if (!keepsPicture_) {
    present();
    return;
  }
  SDL_RenderFlush(renderer_);
  std::vector<SDL_Rect> out;
  out.reserve(rects.size());
  for (const Rect& r : rects)
    out.push_back({int(r.x + viewport_.x), int(r.y + viewport_.y), int(r.w), int(r.h)});
  if (out.empty() || (x11_ && x11_->showSurfaceRects(out.data(), int(out.size())))) return;
  if (SDL_UpdateWindowSurfaceRects(window_, out.data(), int(out.size())) != 0) present();
}

bool SdlWindow::serverSent() { return !x11_ || x11_->serverSent(); }

}  // namespace engine
