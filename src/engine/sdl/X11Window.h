#pragma once
// The X11 side of the game window, for two things SDL does dearly every frame on X: showing changed
// rectangles of the software renderer's window surface (SDL sends them from shared memory and then
// waits for the X server to answer a round trip, so that the next frame cannot draw over pixels the
// server is still reading), and finding out whether the server sent anything (SDL's pump reads the
// socket four times and polls the device monitors to learn that nothing came). Here a small update
// goes out in the request itself (the pixels are copied as it is sent, so nothing waits for the
// server), and the frame loop asks Xlib once whether anything came (one read of the socket, which also
// takes what the X library already read into its queues) and runs SDL's pump only then or now and
// again. Elsewhere (Wayland, a browser, no X library) active() is false and SDL does both as before.
#include <memory>

struct SDL_Window;
struct SDL_Rect;

namespace engine {

class X11Window {
 public:
  // Finds the window's X display and the few Xlib calls used (in the library SDL loaded).
  explicit X11Window(SDL_Window* window);
  ~X11Window();
  X11Window(const X11Window&) = delete;
  X11Window& operator=(const X11Window&) = delete;

  // True when the window is on X11 and the calls were found.
  bool active() const { return x_ != nullptr; }
  // Sends these rectangles (window pixels) of the window surface to the window and flushes, without
  // waiting for the server. False when they are too large to go through the socket cheaply or the
  // surface's pixel layout is not the window's: the caller shows them through SDL then.
  bool showSurfaceRects(const SDL_Rect* rects, int count);
  // True when the X server sent something not pumped yet (one look at the socket). Inactive: true.
  bool serverSent();

 private:
  struct State;
  std::unique_ptr<State> x_;
};

}  // namespace engine
