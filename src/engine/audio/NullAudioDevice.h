#pragma once
// An audio device that plays nothing and records every request (tests read the record).
#include <set>
#include <string_view>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine {

class NullAudioDevice : public AudioDevice {
 public:
  struct Played {
    std::string clip;
    float volume;
    bool loop;
    bool music;
    double gameTime;
    VoiceId voice;
  };

  VoiceId play(const PlayRequest& request) override;
  void stop(VoiceId voice) override;
  void setVolume(VoiceId voice, float volume) override;
  // Looped voices play until stopped; one-shots count as ended at once.
  bool isPlaying(VoiceId voice) const override { return looping_.count(voice) > 0; }

  // Everything played so far, in order.
  const std::vector<Played>& played() const { return played_; }
  // How many times a clip was played.
  int count(std::string_view clip) const;
  void clear() { played_.clear(); }

 private:
  std::vector<Played> played_;
  std::set<VoiceId> looping_;
  VoiceId next_ = 1;
};

}  // namespace engine
