/*
 * Cycles a ball's picture through a list of frames chosen from the game clock. The three ball
 * types differ in the frames and speed their constructors set, and update does the rest through
 * FrameAt. As no counter is kept, looks with equal speed and frame count show the same index at
 * the same moment.
 */
#include "board/PowerBallLooks.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/FieldReader.h"

namespace {
std::vector<std::string> framesOf(const std::string& base, int count) {
  std::vector<std::string> out;
  for (int i = 0; i < count; ++i) out.push_back(base + "_" + std::to_string(i));
  return out;
}
}  // namespace

void FrameLoopLook::readFields(engine::FieldReader& r) {
  // Without a "sprites" field the frames set by the constructor stay in use.
  if (r.has("sprites")) sprites = r.sprites("sprites");
  r.read("framesPerSecond", framesPerSecond);
}

void FrameLoopLook::start() { sr = gameObject()->getComponent<engine::SpriteRenderer>(); }

int FrameLoopLook::FrameAt(double time, int fps, int count) {
  if (count <= 0) return -1;
  long long f = static_cast<long long>(std::trunc(time * fps));
  // The second modulo keeps the index in range for negative times too: with 4 frames, f = -1 gives
  // (-1 + 4) % 4 = 3. At 10 frames a second, time 0.75 gives f = 7 and also frame 3.
  return static_cast<int>(((f % count) + count) % count);
}

void FrameLoopLook::update() {
  // The lookup is repeated while sr is null, so a renderer added after start is still picked up.
  if (!sr) sr = gameObject()->getComponent<engine::SpriteRenderer>();
  int i = FrameAt(engine().time().time, framesPerSecond, static_cast<int>(sprites.size()));
  if (sr && i >= 0) sr->setSprite(sprites[i]);
}

RowBall::RowBall() {
  sprites = framesOf("ball_line", 4);
  framesPerSecond = 10;
}

BombBall::BombBall() {
  sprites = framesOf("ball_bomb", 4);
  framesPerSecond = 5;
}

UpBall::UpBall() {
  sprites = framesOf("ball_up", 4);
  framesPerSecond = 5;
}
