#pragma once
// The music of the menu and the map: the screen's music clip played again each time it ends, and
// stopped by the curtain when the screen is left. The clip is never a looped source, so nothing has
// to stop it while the engine itself shuts down.
#include "engine/core/Behaviour.h"

namespace engine {
class AudioSource;
class FieldReader;
}

class ScreenMusic : public engine::Behaviour {
 public:
  static inline ScreenMusic* Instance = nullptr;
  float length = 20.8f;  // seconds of the clip: when it has ended it is played again

  // Reads the clip length.
  void readFields(engine::FieldReader& r);
  // Starts the music when the player has it on.
  void start() override;
  // Plays it again after it ended; stops it while the music is switched off.
  void update() override;
  void onDestroy() override;
  // Stops the music (the screen is being left).
  void Stop();

 private:
  engine::AudioSource* source_ = nullptr;
  double startedAt_ = -1;
};
