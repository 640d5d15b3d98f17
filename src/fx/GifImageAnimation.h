#pragma once
// Plays a list of sprites on the interface image of its object, by the same rule as GifAnimation.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

class GifImageAnimation : public engine::Behaviour {
 public:
  std::vector<std::string> sprites;
  float framesPerSecond = 8;

  void update() override;

 private:
  int shown_ = -1;
};
