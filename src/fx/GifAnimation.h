#pragma once
// Plays a list of sprites on the sprite renderer of its object: frame = int(time x framesPerSecond)
// mod the number of sprites, time = seconds since the start of the game.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class FieldReader;
}

class GifAnimation : public engine::Behaviour {
 public:
  std::vector<std::string> sprites;
  float framesPerSecond = 8;

  // Reads the sprites and the frame rate.
  void readFields(engine::FieldReader& r);

  // The frame shown at a game time (-1 without sprites).
  static int FrameAt(double time, float framesPerSecond, int count);

  // Shows the frame of the current game time.
  void update() override;

 private:
  int shown_ = -1;
};
