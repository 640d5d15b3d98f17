#pragma once
// Sound through SDL_mixer: one-shots and looped clips on mixer channels, one music stream with its
// own volume. Clips are <sound dir>/<name>.wav, loaded on first use; a missing file is logged once.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

class SdlAudioDevice : public AudioDevice {
 public:
  explicit SdlAudioDevice(std::filesystem::path soundDir) : dir_(std::move(soundDir)) {}
  ~SdlAudioDevice() override;
  // Opens the sound card; false (with the reason) when there is none.
  bool open(std::string& error);

  VoiceId play(const PlayRequest& request) override;
  void stop(VoiceId voice) override;
  void setVolume(VoiceId voice, float volume) override;
  bool isPlaying(VoiceId voice) const override;

 private:
  Mix_Chunk* chunk(const std::string& name);
  std::filesystem::path fileOf(const std::string& name) const { return dir_ / (name + ".wav"); }
  std::filesystem::path dir_;
  bool open_ = false;
  std::map<std::string, Mix_Chunk*> chunks_;
  std::map<std::string, Mix_Music*> music_;
  std::vector<VoiceId> channelVoice_;  // voice playing on each channel
  VoiceId musicVoice_ = 0;
  VoiceId next_ = 1;
};

}  // namespace engine
