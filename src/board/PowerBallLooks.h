#pragma once
// The moving pictures of the power balls: the line, bomb and up balls cycle their frames.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class FieldReader;
class SpriteRenderer;
}  // namespace engine

// Shows sprites[truncation(time x framesPerSecond) mod count] on the ball every frame.
class FrameLoopLook : public engine::Behaviour {
 public:
  std::vector<std::string> sprites;  // the frames
  int framesPerSecond = 10;
  engine::SpriteRenderer* sr = nullptr;

  // Reads the frames and their speed.
  void readFields(engine::FieldReader& r);
  // Takes the ball's sprite renderer.
  void start() override;
  // Shows the frame of the current game time.
  void update() override;
  // The frame index shown at a time (nothing to show: -1).
  static int FrameAt(double time, int framesPerSecond, int count);
};

// The line ball (kind line): 10 frames a second.
class RowBall : public FrameLoopLook {
 public:
  RowBall();
};

// The bomb (kind bomb): 5 frames a second.
class BombBall : public FrameLoopLook {
 public:
  BombBall();
};

// The up ball (kind up): 5 frames a second.
class UpBall : public FrameLoopLook {
 public:
  UpBall();
};
