#include "engine/sdl/SdlAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/sdl/AlsaMessages.h"

namespace engine {

namespace {
constexpr int kChannels = 24;
int mixVolume(float v) { return int(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }

// False when ALSA can only fail: no sound card and no configuration that could lead elsewhere.
bool alsaMayOpen() {
  std::ifstream cards("/proc/asound/cards");
  std::string line;
  if (cards && std::getline(cards, line) && !line.empty() && line.find("no soundcards") == std::string::npos) return true;
  std::error_code ec;
  namespace fs = std::filesystem;
  std::vector<fs::path> configs = {"/etc/asound.conf", "/usr/etc/asound.conf"};
  if (const char* home = std::getenv("HOME"); home && *home) {
    configs.push_back(fs::path(home) / ".asoundrc");
    configs.push_back(fs::path(home) / ".config/alsa/asoundrc");
  }
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) configs.push_back(fs::path(xdg) / "alsa/asoundrc");
  for (const fs::path& p : configs)
    if (fs::exists(p, ec)) return true;
  for (const char* dir : {"/etc/alsa/conf.d", "/usr/etc/alsa/conf.d", "/var/lib/alsa/conf.d"})
    if (fs::is_directory(dir, ec) && !fs::is_empty(dir, ec)) return true;
  return false;
}

// The audio drivers SDL should try, as its driver hint reads them; empty for SDL's own order. SDL's
// ALSA driver starts a thread watching for devices, and closing the driver waits up to a tenth of a
// second for it; where ALSA has nothing to open, SDL tries only the drivers it puts before ALSA
// (ALSA would have been its choice after them, and silence the outcome).
std::string audioDrivers() {
  if (const char* chosen = std::getenv("SDL_AUDIODRIVER"); chosen && *chosen) return {};
  if (alsaMayOpen()) return {};
  std::string list;
  for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i) {
    std::string name = SDL_GetAudioDriver(i);
    if (name == "alsa") return list.empty() ? "none" : list;
    list += (list.empty() ? "" : ",") + name;
  }
  return {};  // no ALSA driver at all: SDL's own order
}
}  // namespace

SdlAudioDevice::~SdlAudioDevice() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  for (auto& [_, c] : chunks_)
    if (c) Mix_FreeChunk(c);
  for (auto& [_, m] : music_)
    if (m) Mix_FreeMusic(m);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioDevice::open(std::string& error) {
  routeAlsaMessagesToLog();
  const std::string drivers = audioDrivers();
  if (!drivers.empty()) SDL_SetHint(SDL_HINT_AUDIODRIVER, drivers.c_str());
  const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (!drivers.empty()) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  if (!started) {
    error = SDL_GetError();
    return false;
  }
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    error = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(kChannels);
  channelVoice_.assign(kChannels, 0);
  open_ = true;
  return true;
}

Mix_Chunk* SdlAudioDevice::chunk(const std::string& name) {
  if (auto it = chunks_.find(name); it != chunks_.end()) return it->second;
  Mix_Chunk* c = Mix_LoadWAV(fileOf(name).c_str());
  if (!c) Log::warning("Sound '" + name + "' cannot be played: " + fileOf(name).string() + " is missing or unreadable");
  chunks_[name] = c;
  return c;
}

VoiceId SdlAudioDevice::play(const PlayRequest& r) {
  if (!open_) return 0;
  if (r.music) {
    Mix_Music* m = nullptr;
    if (auto it = music_.find(r.clip); it != music_.end()) {
      m = it->second;
    } else {
      m = Mix_LoadMUS(fileOf(r.clip).c_str());
      if (!m) Log::warning("Music '" + r.clip + "' cannot be played: " + fileOf(r.clip).string() + " is missing or unreadable");
      music_[r.clip] = m;
    }
    if (!m) return 0;
    Mix_VolumeMusic(mixVolume(r.volume));
    if (Mix_PlayMusic(m, r.loop ? -1 : 1) != 0) return 0;
    return musicVoice_ = next_++;
  }
  Mix_Chunk* c = chunk(r.clip);
  if (!c) return 0;
  int ch = Mix_PlayChannel(-1, c, r.loop ? -1 : 0);
  if (ch < 0 || ch >= int(channelVoice_.size())) return 0;
  Mix_Volume(ch, mixVolume(r.volume));
  return channelVoice_[size_t(ch)] = next_++;
}

void SdlAudioDevice::stop(VoiceId v) {
  if (!open_ || !v) return;
  if (v == musicVoice_) {
    Mix_HaltMusic();
    musicVoice_ = 0;
    return;
  }
  for (size_t ch = 0; ch < channelVoice_.size(); ++ch)
    if (channelVoice_[ch] == v) {
      Mix_HaltChannel(int(ch));
      channelVoice_[ch] = 0;
    }
}

void SdlAudioDevice::setVolume(VoiceId v, float volume) {
  if (!open_ || !v) return;
  if (v == musicVoice_) {
    Mix_VolumeMusic(mixVolume(volume));
    return;
  }
  for (size_t ch = 0; ch < channelVoice_.size(); ++ch)
    if (channelVoice_[ch] == v) Mix_Volume(int(ch), mixVolume(volume));
}

bool SdlAudioDevice::isPlaying(VoiceId v) const {
  if (!open_ || !v) return false;
  if (v == musicVoice_) return Mix_PlayingMusic() != 0;
  for (size_t ch = 0; ch < channelVoice_.size(); ++ch)
    if (channelVoice_[ch] == v) return Mix_Playing(int(ch)) != 0;
  return false;
}

}  // namespace engine
