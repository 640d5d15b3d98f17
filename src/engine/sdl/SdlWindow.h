#pragma once
// The desktop window and its renderer: portrait 540x960 by default, resizable; the game draws into
// the largest 9:16 area of it (letterboxed), whose size is the game's screen size.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/sdl/WindowPlacement.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

class X11Window;

// Auto: GL when the machine has a graphics device to run it on, else the software renderer, which
// draws straight into the window's shared image and can show only the parts that changed (GL run
// on the CPU repaints and copies every pixel of every frame).
enum class RendererChoice { Auto, OpenGL, Software };

class SdlWindow {
 public:
  SdlWindow();
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // Opens the window with the renderer asked for (Auto: GL first, then software); false with the reason.
  bool open(const std::string& title, int width, int height, RendererChoice choice, bool hidden, std::string& error);
  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }
  // Name of the SDL render driver in use ("opengl", "software", ...).
  const std::string& rendererName() const { return rendererName_; }
  // Moves and sizes the window as it was (a position off every display is left centred).
  void restore(const WindowPlacement& p);
  // Where the window is now, with its windowed size while full screen.
  WindowPlacement placement() const;
  // Switches between a window and the full desktop.
  void toggleFullscreen();
  bool fullscreen() const { return fullscreen_; }
  // Recomputes the letterboxed game area after a resize and applies it as the viewport.
  void updateViewport();
  // The game area in renderer pixels.
  Rect viewport() const { return viewport_; }
  // The game's screen size in pixels.
  Vec2 screenSize() const { return {viewport_.w, viewport_.h}; }
  // A point in window coordinates to game screen pixels.
  Vec2 toScreen(Vec2 windowPoint) const;
  // A finger event's normalised point (0..1 of the renderer's viewport, as SDL delivers it) to game
  // screen pixels.
  Vec2 touchToScreen(float nx, float ny) const;
  // Clears the whole window (the letterbox bars) to black and sets the game viewport.
  void beginDraw();
  // Paints the letterbox bars black and sets the game viewport, for a frame that covers the whole
  // game area itself (the frame texture's copy).
  void beginCoverDraw();
  // Sets the game viewport and keeps the picture already there (partial redraws).
  void beginPartialDraw();
  // Shows the drawn frame.
  void present();
  // True when the picture stays in the window between frames, so that a frame may redraw and show
  // only some rectangles (the software renderer).
  bool keepsPicture() const { return keepsPicture_; }
  // Shows only these rectangles of the game area (screen pixels; none: nothing to show); a full
  // present when the window does not keep its picture.
  void presentRects(const std::vector<Rect>& rects);
  // False only when the window system surely sent nothing since the last pump (an X window asks
  // Xlib once; elsewhere always true): the frame loop may leave SDL's pump out then.
  bool serverSent();

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::string rendererName_;
  Rect viewport_{};
  bool keepsPicture_ = false;
  Vec2 pixelScale_{1, 1};
  bool fullscreen_ = false;
  WindowPlacement windowed_;  // the last placement seen as a window  // renderer pixels per window coordinate
  std::unique_ptr<X11Window> x11_;
};

}  // namespace engine
