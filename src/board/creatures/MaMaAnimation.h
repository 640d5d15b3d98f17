#pragma once
// The mother figure beside the board: now and then she wags her tail and blinks; she laughs when a
// target is freed, unless another animation is playing.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace engine {
class FieldReader;
class SpriteRenderer;
}  // namespace engine

class MaMaAnimation : public engine::Behaviour {
 public:
  std::vector<std::string> spritesxiao;    // laugh frames
  std::vector<std::string> spritesweiba;   // tail frames
  std::vector<std::string> spritesBlink;   // blink frames
  int framesPerSecond = 8;
  bool animflag = false;                   // an animation is playing
  engine::SpriteRenderer* sr = nullptr;

  // Reads the frame lists and the speed.
  void readFields(engine::FieldReader& r);
  // Takes the sprite renderer and starts the idle loop.
  void start() override;
  // The laugh, loopcnt times through, unless an animation is playing.
  void StartXiaoEffect(int loopcnt);
  // The laugh of the mother figure on an object, if it carries one (null: nothing happens).
  static void StartXiaoEffectOf(engine::GameObject* mama, int loopcnt);

 private:
  engine::Routine IdleLoop();
  engine::Routine Laugh(int loopcnt);
  engine::Routine PlayFrames(const std::vector<std::string>& frames, int times);
  std::string rest_;  // the picture at rest
};
