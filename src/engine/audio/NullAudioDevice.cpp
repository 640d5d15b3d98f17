/*
 * Stands in for a real device by logging each request under a fresh voice number and tracking
 * which looped voices still run. Numbers start at 1, as 0 means no voice.
 */
#include "engine/audio/NullAudioDevice.h"

namespace engine {

VoiceId NullAudioDevice::play(const PlayRequest& r) {
  VoiceId v = next_++;
  // There is one music stream, so new music ends any looped music before it.
  if (r.music)
    for (auto it = looping_.begin(); it != looping_.end();) {
      bool wasMusic = false;
      for (auto& p : played_)
        if (p.voice == *it && p.music) wasMusic = true;
      it = wasMusic ? looping_.erase(it) : std::next(it);
    }
  played_.push_back({r.clip, r.volume, r.loop, r.music, r.gameTime, v});
  if (r.loop) looping_.insert(v);
  return v;
}

void NullAudioDevice::stop(VoiceId voice) { looping_.erase(voice); }

void NullAudioDevice::setVolume(VoiceId voice, float volume) {
  // The record is overwritten, so it shows the latest volume.
  for (auto& p : played_)
    if (p.voice == voice) p.volume = volume;
}

int NullAudioDevice::count(std::string_view clip) const {
  int n = 0;
  for (auto& p : played_)
    if (p.clip == clip) ++n;
  return n;
}

}  // namespace engine
