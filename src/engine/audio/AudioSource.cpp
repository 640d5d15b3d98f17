/*
 * Turns a source's settings into requests to the engine's AudioSystem and remembers one voice,
 * that of its own clip. One-shots leave no voice behind, so stop, volume and mute changes do not
 * reach them once started.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"

namespace engine {

namespace {
AudioSystem* systemOf(const Component& c) { return c.gameObject() ? AudioSystem::of(c.gameObject()->engine()) : nullptr; }
}  // namespace

void AudioSource::onAttach() {
  if (playOnAwake) play();
}

void AudioSource::onDetach() {
  // An unlooped clip may ring out after its object is gone; a loop would never end by itself.
  if (loop) stop();
}

void AudioSource::play() {
  AudioSystem* s = systemOf(*this);
  if (!s || clip.empty()) return;
  if (voice_) s->stop(voice_);
  // A muted clip still starts, at volume 0, so that unmuting can bring it back.
  voice_ = s->play({clip.name, effectiveVolume(), loop, music, 0});
}

void AudioSource::stop() {
  if (AudioSystem* s = systemOf(*this)) s->stop(voice_);
  voice_ = 0;
}

bool AudioSource::isPlaying() const {
  AudioSystem* s = systemOf(*this);
  return s && s->isPlaying(voice_);
}

void AudioSource::playOneShot(const AudioClip& oneShot, float volumeScale) {
  if (mute) return;
  if (AudioSystem* s = systemOf(*this)) s->play({oneShot.name, volume * volumeScale, false, false, 0});
}

void AudioSource::setVolume(float v) {
  volume = v;
  if (AudioSystem* s = systemOf(*this)) s->setVolume(voice_, effectiveVolume());
}

void AudioSource::setMute(bool m) {
  mute = m;
  if (AudioSystem* s = systemOf(*this)) s->setVolume(voice_, effectiveVolume());
}

}  // namespace engine
