/*
 * Plays frame lists on one sprite renderer. The idle loop and the laugh share animflag: each tests
 * it before starting, sets it while playing and clears it at the end, so they do not overlap.
 * PlayFrames does the drawing for both and finishes on the picture at rest.
 */
#include "board/creatures/MaMaAnimation.h"

#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/FieldReader.h"

void MaMaAnimation::readFields(engine::FieldReader& r) {
  spritesxiao = r.sprites("spritesxiao");
  spritesweiba = r.sprites("spritesweiba");
  spritesBlink = r.sprites("spritesBlink");
  r.read("framesPerSecond", framesPerSecond);
}

void MaMaAnimation::start() {
  sr = gameObject()->getComponent<engine::SpriteRenderer>();
  // Saved before the idle loop starts, so that rest_ is the initial picture and not an animation
  // frame.
  if (sr) rest_ = sr->sprite;
  startRoutine(IdleLoop());
}

// The frames are held by reference across waits, so callers have to pass a list that outlives the
// routine, such as a member. A speed of 0 or less falls back to 8, or 0.125 seconds a frame.
engine::Routine MaMaAnimation::PlayFrames(const std::vector<std::string>& frames, int times) {
  double step = 1.0 / (framesPerSecond > 0 ? framesPerSecond : 8);
  for (int n = 0; n < times; ++n)
    for (const std::string& f : frames) {
      if (sr) sr->setSprite(f);
      co_await engine::wait(step);
    }
  if (sr && !rest_.empty()) sr->setSprite(rest_);
}

engine::Routine MaMaAnimation::IdleLoop() {
  engine::Random& rnd = engine().random();
  while (true) {
    co_await engine::wait(2 + 2 * rnd.value());
    // When a laugh is playing, this round is skipped after an extra wait instead of starting as
    // soon as the laugh ends.
    if (animflag) {
      co_await engine::wait(3 + 3 * rnd.value());
      continue;
    }
    animflag = true;
    int wags = rnd.value() < 0.5f ? 2 : 1;
    co_await PlayFrames(spritesweiba, wags);
    // animflag stays set during this pause, so a laugh asked for between the wag and the blink is
    // refused.
    co_await engine::wait(2 * rnd.value());
    co_await PlayFrames(spritesBlink, 1);
    animflag = false;
    co_await engine::wait(3 + 3 * rnd.value());
  }
}

engine::Routine MaMaAnimation::Laugh(int loopcnt) {
  co_await PlayFrames(spritesxiao, loopcnt);
  animflag = false;
}

void MaMaAnimation::StartXiaoEffect(int loopcnt) {
  // A refused laugh is dropped, not queued. Setting the flag before the routine starts also
  // refuses a second request made right after the first.
  if (animflag) return;
  animflag = true;
  startRoutine(Laugh(loopcnt));
}

void MaMaAnimation::StartXiaoEffectOf(engine::GameObject* mama, int loopcnt) {
  if (!mama) return;
  if (auto* a = mama->getComponent<MaMaAnimation>()) a->StartXiaoEffect(loopcnt);
}
