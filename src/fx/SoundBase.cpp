/*
 * Routes clips through one audio source per bank. The bank that woke last serves the static
 * PlayOnce.
 */
#include "fx/SoundBase.h"

#include "engine/audio/AudioSource.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/FieldReader.h"

void SoundBase::readFields(engine::FieldReader&) {}

void SoundBase::awake() {
  Instance = this;
  audioSource = gameObject()->getComponent<engine::AudioSource>();
  if (!audioSource) audioSource = gameObject()->addComponent<engine::AudioSource>();
  // Without a stored "Sound" setting the volume is 1.
  SetVolume(static_cast<float>(engine::Prefs::global().getInt("Sound", 1)));
}

void SoundBase::onDestroy() {
  // When a new bank wakes before the old one is destroyed, the old one must not clear its
  // successor.
  if (Instance == this) Instance = nullptr;
}

void SoundBase::Play(const engine::AudioClip& clip) {
  if (audioSource && !clip.empty()) audioSource->playOneShot(clip);
}

void SoundBase::SetVolume(float v) {
  if (audioSource) audioSource->setVolume(v);
}

void SoundBase::PlayOnce(const engine::AudioClip& clip) {
  // Without a bank the request is dropped silently.
  if (Instance) Instance->Play(clip);
}
