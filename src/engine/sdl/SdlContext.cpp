#include "engine/sdl/SdlContext.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstring>

namespace engine {

SdlContext::SdlContext(bool withVideo) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  Uint32 flags = SDL_INIT_EVENTS | SDL_INIT_TIMER;
  if (withVideo) flags |= SDL_INIT_VIDEO;
  if (SDL_Init(flags) != 0) {
    error_ = SDL_GetError();
    if (withVideo && SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) return;
    if (!withVideo) return;
  } else {
    video_ = withVideo;
  }
  if (video_) {
    const char* driver = SDL_GetCurrentVideoDriver();
    hasDisplay_ = driver && std::strcmp(driver, "dummy") != 0 && std::strcmp(driver, "offscreen") != 0;
  }
  if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
    error_ = IMG_GetError();
    return;
  }
  if (TTF_Init() != 0) {
    error_ = TTF_GetError();
    return;
  }
  ok_ = true;
}

SdlContext::~SdlContext() {
  if (TTF_WasInit()) TTF_Quit();
  IMG_Quit();
  SDL_Quit();
}

}  // namespace engine
