/*
 * Stamps a by-value copy of each request, leaving the caller's own untouched.
 */
#include "engine/audio/AudioSystem.h"

namespace engine {

VoiceId AudioSystem::play(PlayRequest request) {
  if (!device_ || request.clip.empty()) return 0;
  request.gameTime = engine_.time().time;
  return device_->play(request);
}

}  // namespace engine
