#pragma once
// Shows parts of a GL window's back buffer without swapping buffers, where the GL driver can copy a
// part of the back buffer onto the window (GLX_MESA_copy_sub_buffer: Mesa's drivers, the software
// one included). The back buffer is then never swapped, so it keeps the last picture like the
// software renderer's window surface does, and a frame that changed a little redraws and shows only
// its rectangles: no full-window copy or swap per changed frame. Elsewhere (no such copy, another
// windowing system, a browser) available() is false and the window swaps as usual.
#include <vector>

#include "engine/core/Math.h"

struct SDL_Renderer;
struct SDL_Window;

namespace engine {

class SubBufferPresent {
 public:
  // Looks for the copy on the renderer's GL context (none for other renderers).
  SubBufferPresent(SDL_Window* window, SDL_Renderer* renderer);
  // True when parts of the back buffer can be shown.
  bool available() const { return copy_ != nullptr; }
  // Draws what the renderer queued and copies the part of the back buffer holding these rectangles
  // (window pixels, y down) onto the window. False when the window's size changed since the back buffer
  // was made: the frame is swapped instead (the driver sizes its buffers anew only on a swap), and the
  // back buffer no longer holds the picture, so the next frame must be drawn whole.
  bool show(const std::vector<Rect>& windowRects);

 private:
  using CopyFn = void (*)(void* display, unsigned long drawable, int x, int y, int w, int h);
  using GeometryFn = int (*)(void* display, unsigned long drawable, unsigned long* root, int* x, int* y,
                             unsigned* w, unsigned* h, unsigned* border, unsigned* depth);
  SDL_Window* window_;
  SDL_Renderer* renderer_;
  CopyFn copy_ = nullptr;
  GeometryFn geometry_ = nullptr;
  void* display_ = nullptr;
  unsigned long drawable_ = 0;
  // The drawable's size at the last swap, after which the driver sized its buffers; none at first
  // (the buffers may have been made before the window took its size), so the first frame swaps.
  int bufferW_ = -1, bufferH_ = -1;
};

}  // namespace engine
