#pragma once
// Frame-by-frame animation of a sprite renderer on the same object: frame = int(t x fps) mod count,
// t = game seconds since play() (or since the start of the game when fromGameStart is set).
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {

class SpriteAnimation : public Behaviour {
 public:
  std::vector<std::string> frames;  // sprite names in playing order
  float fps = 8;
  bool loop = true;                 // else it stops on the last frame
  bool playOnStart = true;
  bool fromGameStart = false;       // count time from the start of the game instead of play()
  bool realTime = false;            // unscaled time

  // Starts from the first frame.
  void play();
  // Freezes on the current frame.
  void stop() { playing_ = false; }
  bool playing() const { return playing_; }
  // The frame index shown at a time t seconds after the start (pure rule, for tests and tools).
  static int frameAt(double t, float fps, int count, bool loop);
  // The frame index currently shown.
  int currentFrame() const { return current_; }

  void start() override;
  void update() override;

 private:
  double now() const;
  void apply();
  bool playing_ = false;
  double startedAt_ = 0;
  int current_ = -1;
};

}  // namespace engine
