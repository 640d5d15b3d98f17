#pragma once
// Plays a list of sprites on the interface image of its object, by the same rule as GifAnimation.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class FieldReader;
}

class GifImageAnimation : public engine::Behaviour {
 public:
  std::vector<std::string> sprites;
  float framesPerSecond = 8;

  // Reads the sprites and the frame rate.
  void readFields(engine::FieldReader& r);

  // Shows the frame of the current game time.
  void update() override;

 private:
  int shown_ = -1;
};
