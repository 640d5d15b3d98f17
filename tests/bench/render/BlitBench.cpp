// The software renderer's unscaled copies: SDL's blit against our own loops, per blend, for a
// round 64 x 64 sprite (see-through corners, a soft edge) copied onto a screen-sized picture.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/sdl/SoftBlit.h"

using namespace engine;

namespace {

// Both surfaces have 32 bits per pixel, but only the sprite has an alpha channel. They are freed
// with the struct, so each benchmark run starts from fresh pictures.
struct Pictures {
  SDL_Surface* sprite = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGB888);
  Pictures() {
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x) {
        // 31.5 is the middle of pixels 0 to 63. Alpha is full within 28 pixels and falls to 0 at
        // 32: a distance of 30 gives (32 - 30) / 4 * 255, cut to 127.
        float d = std::hypot(x - 31.5f, y - 31.5f);
        uint32_t a = d < 28 ? 255 : (d < 32 ? uint32_t((32 - d) / 4 * 255) : 0);
        static_cast<uint32_t*>(sprite->pixels)[y * 64 + x] = (a << 24) | uint32_t(x * 4) << 16 | uint32_t(y * 4) << 8 | 0x80;
      }
    SDL_FillRect(screen, nullptr, 0x336699);
  }
  ~Pictures() {
    SDL_FreeSurface(sprite);
    SDL_FreeSurface(screen);
  }
};

// 0: opaque copy, 1: alpha blend, 2: tinted and faded.
void setMode(SDL_Surface* s, int mode) {
  SDL_SetSurfaceBlendMode(s, mode == 0 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  // 255 leaves a channel as it is, so only mode 2 changes colour and alpha.
  SDL_SetSurfaceColorMod(s, 255, mode == 2 ? 180 : 255, 255);
  SDL_SetSurfaceAlphaMod(s, mode == 2 ? 200 : 255);
}

void BM_SdlBlit(benchmark::State& state) {
  Pictures p;
  setMode(p.sprite, int(state.range(0)));
  int i = 0;
  for (auto _ : state) {
    // The position moves each time but stays inside the screen: at most 469 + 64 = 533 of 540
    // across and 889 + 64 = 953 of 960 down, so nothing is clipped. The rectangle is made anew
    // because SDL writes the final one back into it.
    SDL_Rect to{(i * 37) % 470, (i * 53) % 890, 64, 64};
    SDL_BlitSurface(p.sprite, nullptr, p.screen, &to);
    ++i;
  }
  state.SetItemsProcessed(state.iterations() * 64 * 64);
}
BENCHMARK(BM_SdlBlit)->Arg(0)->Arg(1)->Arg(2);

void BM_OwnBlit(benchmark::State& state) {
  Pictures p;
  int mode = int(state.range(0)), i = 0;
  softblit::ConstPixels in{static_cast<const uint32_t*>(p.sprite->pixels), p.sprite->pitch};
  for (auto _ : state) {
    int x = (i * 37) % 470, y = (i * 53) % 890;
    // The pitch is in bytes while the pointer steps by 4-byte pixels, hence the division. The
    // positions are those of BM_SdlBlit, and they must keep the whole sprite on the screen, as the
    // loops are given no screen bounds.
    softblit::Pixels out{static_cast<uint32_t*>(p.screen->pixels) + y * (p.screen->pitch / 4) + x, p.screen->pitch};
    // The factors 255, 180, 255 and 200 must match setMode for the two benchmarks to do the same
    // work.
    if (mode == 0) softblit::copyOpaque(in, out, 64, 64);
    else if (mode == 1) softblit::blendPixelAlpha(in, out, 64, 64);
    else softblit::blendModulated(in, out, 64, 64, 255, 180, 255, 200);
    ++i;
  }
  state.SetItemsProcessed(state.iterations() * 64 * 64);
}
BENCHMARK(BM_OwnBlit)->Arg(0)->Arg(1)->Arg(2);

}  // namespace
