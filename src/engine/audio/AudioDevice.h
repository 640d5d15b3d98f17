#pragma once
// Where sounds go: the SDL mixer on a desktop, a recorder in tests and headless runs.
#include <cstdint>
#include <string>

namespace engine {

using VoiceId = uint64_t;  // 0 names no voice

struct PlayRequest {
  std::string clip;     // clip name
  float volume = 1;     // 0..1
  bool loop = false;    // music and looped sources
  bool music = false;   // the one music stream (replaces the playing music)
  double gameTime = 0;  // when it was asked for
};

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  // Starts a sound; returns its voice (0 when it could not play, e.g. a missing clip).
  virtual VoiceId play(const PlayRequest& request) = 0;
  // Stops a voice (ignored when it already ended).
  virtual void stop(VoiceId voice) = 0;
  // Changes the volume of a playing voice.
  virtual void setVolume(VoiceId voice, float volume) = 0;
  // True while the voice plays.
  virtual bool isPlaying(VoiceId voice) const = 0;
};

}  // namespace engine
