#pragma once
// The baby animal's look: the bare animal, or the animal inside a coloured ball, wiggling and
// blinking with idle pauses between loops.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class FieldReader;
class SpriteRenderer;
}  // namespace engine

// One animation set of an animal in a coloured ball.
struct SpritesArrayClass {
  std::vector<std::string> spriteframes;
};

class AnimalBall : public engine::Behaviour {
 public:
  std::vector<std::string> sprites;  // frames of the bare animal (type 0)
  std::vector<SpritesArrayClass> spritesblue, spritesgreen, spritesred, spritesviolet, spritesyellow;
  int framesPerSecond = 8;
  int type = 0;        // 0 bare animal; 1..5 inside a blue .. yellow ball
  int randidx = 0;     // animation set in use
  bool pauseflag = false;
  float pausetime = 0;
  engine::SpriteRenderer* sr = nullptr;

  AnimalBall();
  // Reads the frame lists and the speed.
  void readFields(engine::FieldReader& r);
  // Takes the sprite renderer and picks a random set.
  void start() override;
  // Shows the frame of the current time, pausing now and then.
  void update() override;
  // Picks a new random set and shows its first frame.
  void InvokeTypeNow();

 private:
  const std::vector<SpritesArrayClass>* setsOfType() const;
  const std::vector<std::string>* framesOfType() const;
  void pickSet();
};
