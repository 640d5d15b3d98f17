#include "engine/sdl/SdlContext.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <cstring>

namespace engine {

namespace {
// SDL opens the X input method as video starts, and the X library then parses the locale's whole
// compose table (a tenth of the game's start). The game reads keys, never composed text, so it gets
// an empty table; the variable is taken away again at once, so the programs the game hands links and
// mails to keep their own. A table the player names in XCOMPOSEFILE is used as named.
class EmptyComposeTable {
 public:
  EmptyComposeTable() {
#if defined(__linux__) && !defined(__ANDROID__)
    set_ = std::getenv("XCOMPOSEFILE") == nullptr && setenv("XCOMPOSEFILE", "/dev/null", 0) == 0;
#endif
  }
  ~EmptyComposeTable() {
#if defined(__linux__) && !defined(__ANDROID__)
    if (set_) unsetenv("XCOMPOSEFILE");
#endif
  }
  EmptyComposeTable(const EmptyComposeTable&) = delete;
  EmptyComposeTable& operator=(const EmptyComposeTable&) = delete;

 private:
  bool set_ = false;
};

bool startSdl(Uint32 flags) {
  EmptyComposeTable compose;
  return SDL_Init(flags) == 0;
}
}  // namespace

SdlContext::SdlContext(bool withVideo) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  Uint32 flags = SDL_INIT_EVENTS | SDL_INIT_TIMER;
  if (withVideo) flags |= SDL_INIT_VIDEO;
  if (!startSdl(flags)) {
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
  // SDL_image starts its PNG support at the first picture it reads or writes.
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
