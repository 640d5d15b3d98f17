/*
 * Sorts each SDL event the run loop hands in: the devices look at it first, and what they leave,
 * plus every key press, goes through a switch to the engine's input, the window or the renderer.
 * Pointer and back events share one path and pauses another, so a capture hears of each before the
 * engine does. A quit or a closed window sets a flag that the loop polls.
 */
#include "engine/sdl/SdlInput.h"

#include <SDL.h>

#include "engine/sdl/SdlRenderSystem.h"

namespace engine {

void SdlInput::push(Input::EventKind kind, Vec2 p, int finger) {
  if (capture_.event) capture_.event(kind, p, finger);
  Input& in = engine_.input();
  switch (kind) {
    case Input::EventKind::Down: in.pushDown(p, finger); break;
    case Input::EventKind::Move: in.pushMove(p, finger); break;
    case Input::EventKind::Up: in.pushUp(p, finger); break;
    case Input::EventKind::Back: in.pushBack(); break;
  }
}

void SdlInput::pause(bool paused) {
  if (capture_.paused) capture_.paused(paused);
  engine_.setPaused(paused);
}

bool SdlInput::handle(const SDL_Event& e) {
  Input& in = engine_.input();
  using K = Input::EventKind;
  if (e.type == SDL_KEYDOWN && !e.key.repeat && e.key.keysym.sym == SDLK_F11) window_.toggleFullscreen();
  // A key press goes on even when the devices took it, or Escape might never become Back.
  if (devices_.handle(e, in) && e.type != SDL_KEYDOWN) return true;
  switch (e.type) {
    case SDL_QUIT: quit_ = true; return false;
    case SDL_MOUSEBUTTONDOWN:
      // SDL can also report a touch as a mouse event under this id; taking it would press twice
      // for one finger, since the finger cases below push it already.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      mouseDown_ = true;
      push(K::Down, window_.toScreen({float(e.button.x), float(e.button.y)}), 0);
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      mouseDown_ = false;
      push(K::Up, window_.toScreen({float(e.button.x), float(e.button.y)}), 0);
      break;
    case SDL_MOUSEMOTION:
      // Hovering is dropped: a move counts only between a left press and its release.
      if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
      push(K::Move, window_.toScreen({float(e.motion.x), float(e.motion.y)}), 0);
      break;
    case SDL_FINGERDOWN: push(K::Down, window_.touchToScreen(e.tfinger.x, e.tfinger.y), int(e.tfinger.fingerId)); break;
    case SDL_FINGERUP: push(K::Up, window_.touchToScreen(e.tfinger.x, e.tfinger.y), int(e.tfinger.fingerId)); break;
    case SDL_FINGERMOTION: push(K::Move, window_.touchToScreen(e.tfinger.x, e.tfinger.y), int(e.tfinger.fingerId)); break;
    case SDL_KEYDOWN:
      if (!e.key.repeat && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)) push(K::Back, {}, 0);
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED) {
        window_.updateViewport();
        in.setScreenSize(window_.screenSize());
        engine_.markDirty();
        if (renderer_) renderer_->forceRedraw();
      } else if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN) {
        // An exposed window may have an unchanged draw list, and without forcing, the renderer
        // would find the same digest and skip the repaint.
        if (renderer_) renderer_->forceRedraw();
      } else if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
        quit_ = true;
        return false;
      }
      break;
    case SDL_APP_WILLENTERBACKGROUND: pause(true); break;
    case SDL_APP_DIDENTERFOREGROUND: pause(false); break;
    default: break;
  }
  return true;
}

}  // namespace engine
