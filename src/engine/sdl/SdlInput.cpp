#include "engine/sdl/SdlInput.h"

#include <SDL.h>

#include "engine/sdl/SdlRenderSystem.h"

namespace engine {

bool SdlInput::handle(const SDL_Event& e) {
  Input& in = engine_.input();
  if (e.type == SDL_KEYDOWN && !e.key.repeat && e.key.keysym.sym == SDLK_F11) window_.toggleFullscreen();
  if (devices_.handle(e, in) && e.type != SDL_KEYDOWN) return true;
  switch (e.type) {
    case SDL_QUIT: quit_ = true; return false;
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      mouseDown_ = true;
      in.pushDown(window_.toScreen({float(e.button.x), float(e.button.y)}), 0);
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      mouseDown_ = false;
      in.pushUp(window_.toScreen({float(e.button.x), float(e.button.y)}), 0);
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
      in.pushMove(window_.toScreen({float(e.motion.x), float(e.motion.y)}), 0);
      break;
    case SDL_FINGERDOWN: in.pushDown(window_.touchToScreen(e.tfinger.x, e.tfinger.y), int(e.tfinger.fingerId)); break;
    case SDL_FINGERUP: in.pushUp(window_.touchToScreen(e.tfinger.x, e.tfinger.y), int(e.tfinger.fingerId)); break;
    case SDL_FINGERMOTION: in.pushMove(window_.touchToScreen(e.tfinger.x, e.tfinger.y), int(e.tfinger.fingerId)); break;
    case SDL_KEYDOWN:
      if (!e.key.repeat && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)) in.pushBack();
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED) {
        window_.updateViewport();
        in.setScreenSize(window_.screenSize());
        engine_.markDirty();
        if (renderer_) renderer_->forceRedraw();
      } else if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN) {
        if (renderer_) renderer_->forceRedraw();
      } else if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
        quit_ = true;
        return false;
      }
      break;
    case SDL_APP_WILLENTERBACKGROUND: engine_.setPaused(true); break;
    case SDL_APP_DIDENTERFOREGROUND: engine_.setPaused(false); break;
    default: break;
  }
  return true;
}

}  // namespace engine
