#include "engine/sdl/SubBufferPresent.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/DirtyRegions.h"

namespace engine {

namespace {
// GLX entry points, looked up by name so the game needs no X or GLX headers at build time.
using CurrentDisplayFn = void* (*)();
using CurrentDrawableFn = unsigned long (*)();
using CurrentContextFn = void* (*)();
using QueryContextFn = int (*)(void* display, void* context, int attribute, int* value);
using QueryExtensionsFn = const char* (*)(void* display, int screen);
constexpr int kGlxScreen = 0x800C;

bool hasWord(const char* list, const char* word) {
  if (!list) return false;
  size_t n = std::strlen(word);
  for (const char* p = std::strstr(list, word); p; p = std::strstr(p + 1, word))
    if ((p == list || p[-1] == ' ') && (p[n] == ' ' || p[n] == '\0')) return true;
  return false;
}
}  // namespace

SubBufferPresent::SubBufferPresent(SDL_Window* window, SDL_Renderer* renderer) : window_(window), renderer_(renderer) {
#ifndef __EMSCRIPTEN__
  SDL_RendererInfo info;
  if (!window || !renderer || SDL_GetRendererInfo(renderer, &info) != 0 || std::string(info.name) != "opengl") return;
  // The renderer's context is current once it has drawn; a flush makes sure.
  SDL_RenderFlush(renderer);
  auto currentDisplay = reinterpret_cast<CurrentDisplayFn>(SDL_GL_GetProcAddress("glXGetCurrentDisplay"));
  auto currentDrawable = reinterpret_cast<CurrentDrawableFn>(SDL_GL_GetProcAddress("glXGetCurrentDrawable"));
  auto currentContext = reinterpret_cast<CurrentContextFn>(SDL_GL_GetProcAddress("glXGetCurrentContext"));
  auto queryContext = reinterpret_cast<QueryContextFn>(SDL_GL_GetProcAddress("glXQueryContext"));
  auto queryExtensions = reinterpret_cast<QueryExtensionsFn>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
  if (!currentDisplay || !currentDrawable || !currentContext || !queryContext || !queryExtensions) return;
  void* display = currentDisplay();
  void* context = currentContext();
  unsigned long drawable = currentDrawable();
  if (!display || !context || !drawable) return;  // not GLX (EGL, another windowing system)
  int screen = 0;
  if (queryContext(display, context, kGlxScreen, &screen) != 0) return;
  if (!hasWord(queryExtensions(display, screen), "GLX_MESA_copy_sub_buffer")) return;
  // The drawable's size as the X server has it: the driver sizes its buffers from it, and a window
  // that is going full screen or being resized can differ from what SDL says for a while.
  void* x11 = SDL_LoadObject("libX11.so.6");
  geometry_ = x11 ? reinterpret_cast<GeometryFn>(SDL_LoadFunction(x11, "XGetGeometry")) : nullptr;
  if (!geometry_) return;
  copy_ = reinterpret_cast<CopyFn>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
  display_ = display;
  drawable_ = drawable;
  if (copy_) Log::debug("GL frames show only their changed parts (copy of back buffer parts)");
#endif
}

bool SubBufferPresent::show(const std::vector<Rect>& windowRects) {
  if (!copy_ || windowRects.empty()) return true;
  // SDL follows the window's size from the X server's notices, without a round trip; only when it
  // differs from the back buffer's is the server asked (each ask waits on the server, every frame).
  // A size the server changed before SDL heard of it is safe meanwhile: the copy stays inside the
  // back buffer, which keeps its size until a swap, and the server clips it to the window.
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  if (w != bufferW_ || h != bufferH_) {
    unsigned long root = 0;
    int gx = 0, gy = 0;
    unsigned gw = 0, gh = 0, border = 0, depth = 0;
    if (!geometry_(display_, drawable_, &root, &gx, &gy, &gw, &gh, &border, &depth)) return true;
    if (int(gw) != bufferW_ || int(gh) != bufferH_) {
      // A copy out of a back buffer of another size would reach past it (the X server refuses it and
      // the window dies): swap once, which has the driver size its buffers to the window.
      SDL_RenderPresent(renderer_);
      bufferW_ = int(gw);
      bufferH_ = int(gh);
      return false;
    }
  }
  w = bufferW_;
  h = bufferH_;
  SDL_RenderFlush(renderer_);
  // One copy of the rectangle around them all: each copy waits on the driver and the X server,
  // which costs more than the pixels between far apart changes.
  Rect r = windowRects[0];
  for (const Rect& each : windowRects) r = unite(r, each);
  int x0 = std::max(0, int(std::floor(r.x))), y0 = std::max(0, int(std::floor(r.y)));
  int x1 = std::min(w, int(std::ceil(r.x + r.w))), y1 = std::min(h, int(std::ceil(r.y + r.h)));
  // GL counts rows from the bottom.
  if (x1 > x0 && y1 > y0) copy_(display_, drawable_, x0, h - y1, x1 - x0, y1 - y0);
  return true;
}

}  // namespace engine
