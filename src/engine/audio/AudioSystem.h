#pragma once
// Connects audio sources to the engine's audio device. One per engine; without a device (or before
// one is set) sounds are dropped quietly.
#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"

namespace engine {

class AudioSystem : public System {
 public:
  explicit AudioSystem(Engine& engine, AudioDevice* device = nullptr) : engine_(engine), device_(device) {}
  // The device sounds go to (not owned); null drops them.
  void setDevice(AudioDevice* device) { device_ = device; }
  AudioDevice* device() const { return device_; }
  // Plays a request stamped with the current game time; 0 without a device.
  VoiceId play(PlayRequest request);
  void stop(VoiceId voice) { if (device_ && voice) device_->stop(voice); }
  void setVolume(VoiceId voice, float v) { if (device_ && voice) device_->setVolume(voice, v); }
  bool isPlaying(VoiceId voice) const { return device_ && voice && device_->isPlaying(voice); }

  // The audio system of an engine, or null.
  static AudioSystem* of(Engine& engine) { return engine.system<AudioSystem>(); }

 private:
  Engine& engine_;
  AudioDevice* device_;
};

}  // namespace engine
