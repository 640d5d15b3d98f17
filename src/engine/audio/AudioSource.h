#pragma once
// Plays clips from an object: its clip (play/stop, optionally looped, as music when set) and
// one-shots of any clip at a volume scale. Mute silences it without forgetting what plays.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource : public Component {
 public:
  AudioClip clip;
  float volume = 1;
  bool loop = false;
  bool mute = false;
  bool music = false;        // plays its clip as the music stream
  bool playOnAwake = false;  // plays its clip when attached

  // Plays the clip (restarting it).
  void play();
  // Stops the clip.
  void stop();
  // True while the clip plays.
  bool isPlaying() const;
  // Plays another clip once at volume x volumeScale, alongside the clip.
  void playOneShot(const AudioClip& oneShot, float volumeScale = 1);
  // Changes the volume (a playing clip follows).
  void setVolume(float v);
  // Mutes or unmutes (a playing looped clip goes silent or back to its volume).
  void setMute(bool m);

 protected:
  void onAttach() override;
  void onDetach() override;

 private:
  float effectiveVolume() const { return mute ? 0.0f : volume; }
  VoiceId voice_ = 0;
};

}  // namespace engine
