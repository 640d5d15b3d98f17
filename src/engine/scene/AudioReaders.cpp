#include "engine/audio/AudioSource.h"
#include "engine/scene/EngineComponents.h"
#include "engine/scene/FieldReader.h"

namespace engine {

namespace {

void readAudioSource(AudioSource& a, FieldReader& r) {
  r.read("clip", a.clip.name);
  r.read("volume", a.volume);
  r.read("loop", a.loop);
  r.read("mute", a.mute);
  r.read("music", a.music);
  r.read("playOnAwake", a.playOnAwake);
  // The source looks at playOnAwake when attached, before its settings are read.
  if (a.playOnAwake) a.play();
}

}  // namespace

void registerAudioComponents(ComponentRegistry& components) {
  components.add<AudioSource>("AudioSource", readAudioSource);
}

}  // namespace engine
