// SDL_image, loaded the first time a picture is read from or written to a PNG rather than with the
// program: the game reads its sprites from the sprite pack, so a window run mostly never needs
// SDL_image and the decoders under it (TIFF, WebP, JPEG, JBIG, LERC...). The functions the engine
// calls are defined here with SDL_image's own names and hand each call to the library; when it
// cannot be loaded, loading or saving fails with that reason.
#include <SDL.h>
#include <SDL_image.h>
#include <dlfcn.h>

#include <atomic>

namespace {

constexpr const char* kImageLibrary = "libSDL2_image-2.0.so.0";
std::atomic<void*> loaded{nullptr};

void* image() {
  static void* const handle = [] {
    void* h = dlopen(kImageLibrary, RTLD_NOW | RTLD_LOCAL);
    loaded.store(h);
    return h;
  }();
  return handle;
}

// The library's own function of that name, or null (with SDL's error set) when it is missing.
template <typename F>
F real(const char* name) {
  void* handle = image();
  F f = handle ? reinterpret_cast<F>(dlsym(handle, name)) : nullptr;
  if (!f) SDL_SetError("SDL_image (%s) cannot be loaded", kImageLibrary);
  return f;
}

}  // namespace

extern "C" {

int IMG_Init(int flags) {
  static const auto f = real<decltype(&IMG_Init)>("IMG_Init");
  return f ? f(flags) : 0;
}

// Quits only a library that was loaded: stopping never loads it.
void IMG_Quit(void) {
  if (void* handle = loaded.load())
    if (auto f = reinterpret_cast<decltype(&IMG_Quit)>(dlsym(handle, "IMG_Quit"))) f();
}

SDL_Surface* IMG_Load(const char* file) {
  static const auto f = real<decltype(&IMG_Load)>("IMG_Load");
  return f ? f(file) : nullptr;
}

int IMG_SavePNG(SDL_Surface* surface, const char* file) {
  static const auto f = real<decltype(&IMG_SavePNG)>("IMG_SavePNG");
  return f ? f(surface, file) : -1;
}

}  // extern "C"
