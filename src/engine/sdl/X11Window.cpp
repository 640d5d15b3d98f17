#include "engine/sdl/X11Window.h"

#include <algorithm>

#include "engine/core/Log.h"

// After the game's own headers: the X headers define words like None and Success as macros.
#include <SDL.h>
#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11) && !defined(__EMSCRIPTEN__)
#include <poll.h>
#define PLINKORA_X11_WINDOW 1
#endif

namespace engine {

#ifdef PLINKORA_X11_WINDOW

namespace {
// Past this many bytes a frame, the socket's two copies cost more than the shared memory's round trip.
constexpr long kMaxSocketBytes = 256 * 1024;

bool gProbeFailed = false;
int probeError(Display*, XErrorEvent*) {
  gProbeFailed = true;
  return 0;
}
}  // namespace

// The calls are looked up in the X library SDL loaded, so the game links no X library itself.
struct X11Window::State {
  void* library = nullptr;
  decltype(&XPutImage) putImage = nullptr;
  decltype(&XFlush) flush = nullptr;
  decltype(&XSync) sync = nullptr;
  decltype(&XInitImage) initImage = nullptr;
  decltype(&XCreateGC) createGC = nullptr;
  decltype(&XFreeGC) freeGC = nullptr;
  decltype(&XGetWindowAttributes) windowAttributes = nullptr;
  decltype(&XSetErrorHandler) setErrorHandler = nullptr;
  decltype(&XEventsQueued) eventsQueued = nullptr;
  SDL_Window* sdlWindow = nullptr;
  Display* display = nullptr;
  Window window = 0;
  GC gc = nullptr;
  Visual* visual = nullptr;
  int depth = 0;
  bool probed = false;
  // The last X call was our flush, which read everything the server had sent into Xlib's queue.
  bool flushed = false;
  // The image header over the window surface's pixels, made again when the surface changes.
  XImage image{};
  const SDL_Surface* surface = nullptr;
  const void* pixels = nullptr;
  int w = 0, h = 0, pitch = 0;

  template <class F>
  bool find(F& fn, const char* name) {
    fn = reinterpret_cast<F>(SDL_LoadFunction(library, name));
    return fn != nullptr;
  }
  // Points the image header at the surface; false when its pixel layout is not the window's.
  bool describe(const SDL_Surface* s);
  // One pixel (at x, y: one the caller sends anyway) sent and answered: a server that refuses the
  // image makes this path stand down.
  bool probe(int px, int py);
};

bool X11Window::State::describe(const SDL_Surface* s) {
  if (s == surface && s->pixels == pixels && s->w == w && s->h == h && s->pitch == pitch) return true;
  surface = nullptr;
  const SDL_PixelFormat* f = s->format;
  if (f->BytesPerPixel != 4 || f->Rmask != visual->red_mask || f->Gmask != visual->green_mask ||
      f->Bmask != visual->blue_mask)
    return false;
  image = XImage{};
  image.width = s->w;
  image.height = s->h;
  image.format = ZPixmap;
  image.data = static_cast<char*>(s->pixels);
  image.byte_order = SDL_BYTEORDER == SDL_BIG_ENDIAN ? MSBFirst : LSBFirst;
  image.bitmap_unit = 32;
  image.bitmap_bit_order = image.byte_order;
  image.bitmap_pad = 32;
  image.depth = depth;
  image.bytes_per_line = s->pitch;
  image.bits_per_pixel = 32;
  image.red_mask = visual->red_mask;
  image.green_mask = visual->green_mask;
  image.blue_mask = visual->blue_mask;
  if (!initImage(&image)) return false;
  surface = s;
  pixels = s->pixels;
  w = s->w;
  h = s->h;
  pitch = s->pitch;
  return true;
}

bool X11Window::State::probe(int px, int py) {
  probed = true;
  gProbeFailed = false;
  auto previous = setErrorHandler(probeError);
  putImage(display, window, gc, &image, px, py, px, py, 1, 1);
  sync(display, False);
  setErrorHandler(previous);
  return !gProbeFailed;
}

X11Window::X11Window(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  auto s = std::make_unique<State>();
  s->library = SDL_LoadObject("libX11.so.6");
  if (!s->library) return;
  bool found = s->find(s->putImage, "XPutImage") && s->find(s->flush, "XFlush") && s->find(s->sync, "XSync") &&
               s->find(s->initImage, "XInitImage") && s->find(s->createGC, "XCreateGC") &&
               s->find(s->freeGC, "XFreeGC") && s->find(s->windowAttributes, "XGetWindowAttributes") &&
               s->find(s->setErrorHandler, "XSetErrorHandler") && s->find(s->eventsQueued, "XEventsQueued");
  XWindowAttributes attributes;
  if (!found || !s->windowAttributes(info.info.x11.display, info.info.x11.window, &attributes)) {
    SDL_UnloadObject(s->library);
    return;
  }
  s->sdlWindow = window;
  s->display = info.info.x11.display;
  s->window = info.info.x11.window;
  s->visual = attributes.visual;
  s->depth = attributes.depth;
  XGCValues values{};
  values.graphics_exposures = False;
  s->gc = s->createGC(s->display, s->window, GCGraphicsExposures, &values);
  if (!s->gc) {
    SDL_UnloadObject(s->library);
    return;
  }
  x_ = std::move(s);
}

X11Window::~X11Window() {
  if (!x_) return;
  x_->freeGC(x_->display, x_->gc);
  SDL_UnloadObject(x_->library);
}

bool X11Window::showSurfaceRects(const SDL_Rect* rects, int count) {
  if (!x_ || count <= 0) return x_ != nullptr;
  State& x = *x_;
  x.flushed = false;  // SDL shows these then, and reads the socket as it waits for the server
  const SDL_Surface* s = SDL_GetWindowSurface(x.sdlWindow);
  if (!s || !s->pixels || !x.describe(s)) return false;
  long bytes = 0;
  for (int i = 0; i < count; ++i) bytes += long(rects[i].w) * rects[i].h * 4;
  if (bytes > kMaxSocketBytes) return false;
  const int px = std::clamp(rects[0].x, 0, s->w - 1), py = std::clamp(rects[0].y, 0, s->h - 1);
  if (!x.probed && !x.probe(px, py)) {
    Log::debug("the X server refused the window's image: changed parts go through SDL");
    x_.reset();
    return false;
  }
  for (int i = 0; i < count; ++i) {
    int x0 = std::max(0, rects[i].x), y0 = std::max(0, rects[i].y);
    int x1 = std::min(s->w, rects[i].x + rects[i].w), y1 = std::min(s->h, rects[i].y + rects[i].h);
    if (x1 > x0 && y1 > y0)
      x.putImage(x.display, x.window, x.gc, &x.image, x0, y0, x0, y0, unsigned(x1 - x0), unsigned(y1 - y0));
  }
  x.flush(x.display);
  x.flushed = true;
  return true;
}

bool X11Window::serverSent() {
  if (!x_) return true;
  State& x = *x_;
  // Right after our flush (nothing else talks to the server between a frame's picture and the next
  // frame), what Xlib holds and one look at the socket tell all.
  if (x.flushed) {
    x.flushed = false;
    if (QLength(x.display) > 0) return true;
    pollfd p{ConnectionNumber(x.display), POLLIN, 0};
    return poll(&p, 1, 0) != 0;
  }
  // Otherwise: what Xlib holds, then what the XCB layer under it already read (SDL's X calls and the
  // GL driver read the socket too), then one read of the socket; it sends nothing.
  return x.eventsQueued(x.display, QueuedAfterReading) > 0;
}

#else

struct X11Window::State {};

X11Window::X11Window(SDL_Window*) {}
X11Window::~X11Window() = default;
bool X11Window::showSurfaceRects(const SDL_Rect*, int) { return false; }
bool X11Window::serverSent() { return true; }

#endif

}  // namespace engine
