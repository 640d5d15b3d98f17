// SDL_mixer, loaded when the sound device is first opened rather than with the program: SDL_mixer
// and the decoders under it (FluidSynth with GLib and JACK, ModPlug, Opus, Vorbis, FLAC, mpg123...)
// are a sixth of the libraries the program would map at start, and a machine without sound never
// needs them. The functions SdlAudioDevice calls are defined here with SDL_mixer's own names and
// hand each call to the library; when it cannot be loaded, opening the device fails with that reason.
#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

namespace {

constexpr const char* kMixerLibrary = "libSDL2_mixer-2.0.so.0";

void* mixer() {
  static void* const handle = dlopen(kMixerLibrary, RTLD_NOW | RTLD_LOCAL);
  return handle;
}

// The library's own function of that name, or null when the library or the name is missing.
template <typename F>
F real(const char* name) {
  void* handle = mixer();
  return handle ? reinterpret_cast<F>(dlsym(handle, name)) : nullptr;
}

}  // namespace

extern "C" {

int Mix_OpenAudio(int frequency, Uint16 format, int channels, int chunksize) {
  static const auto f = real<decltype(&Mix_OpenAudio)>("Mix_OpenAudio");
  if (!f) return SDL_SetError("SDL_mixer (%s) cannot be loaded", kMixerLibrary);
  return f(frequency, format, channels, chunksize);
}

void Mix_CloseAudio(void) {
  static const auto f = real<decltype(&Mix_CloseAudio)>("Mix_CloseAudio");
  if (f) f();
}

int Mix_AllocateChannels(int numchans) {
  static const auto f = real<decltype(&Mix_AllocateChannels)>("Mix_AllocateChannels");
  return f ? f(numchans) : 0;
}

Mix_Chunk* Mix_LoadWAV(const char* file) {
  static const auto f = real<decltype(&Mix_LoadWAV)>("Mix_LoadWAV");
  return f ? f(file) : nullptr;
}

void Mix_FreeChunk(Mix_Chunk* chunk) {
  static const auto f = real<decltype(&Mix_FreeChunk)>("Mix_FreeChunk");
  if (f) f(chunk);
}

Mix_Music* Mix_LoadMUS(const char* file) {
  static const auto f = real<decltype(&Mix_LoadMUS)>("Mix_LoadMUS");
  return f ? f(file) : nullptr;
}

void Mix_FreeMusic(Mix_Music* music) {
  static const auto f = real<decltype(&Mix_FreeMusic)>("Mix_FreeMusic");
  if (f) f(music);
}

int Mix_PlayChannel(int channel, Mix_Chunk* chunk, int loops) {
  static const auto f = real<decltype(&Mix_PlayChannel)>("Mix_PlayChannel");
  return f ? f(channel, chunk, loops) : -1;
}

int Mix_PlayMusic(Mix_Music* music, int loops) {
  static const auto f = real<decltype(&Mix_PlayMusic)>("Mix_PlayMusic");
  return f ? f(music, loops) : -1;
}

int Mix_Volume(int channel, int volume) {
  static const auto f = real<decltype(&Mix_Volume)>("Mix_Volume");
  return f ? f(channel, volume) : 0;
}

int Mix_VolumeMusic(int volume) {
  static const auto f = real<decltype(&Mix_VolumeMusic)>("Mix_VolumeMusic");
  return f ? f(volume) : 0;
}

int Mix_HaltChannel(int channel) {
  static const auto f = real<decltype(&Mix_HaltChannel)>("Mix_HaltChannel");
  return f ? f(channel) : 0;
}

int Mix_HaltMusic(void) {
  static const auto f = real<decltype(&Mix_HaltMusic)>("Mix_HaltMusic");
  return f ? f() : 0;
}

int Mix_Playing(int channel) {
  static const auto f = real<decltype(&Mix_Playing)>("Mix_Playing");
  return f ? f(channel) : 0;
}

int Mix_PlayingMusic(void) {
  static const auto f = real<decltype(&Mix_PlayingMusic)>("Mix_PlayingMusic");
  return f ? f() : 0;
}

}  // extern "C"
