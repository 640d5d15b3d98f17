/*
 * Each blast has two halves: the match half marks the balls in reach and pushes them on
 * connectedMatchBubbles at once, while the effect half only plays a sound and shows pictures,
 * possibly later. FirePowerBallBlast ties the halves together, taking the delay and the line's
 * glass flag from the firing rule. An effect copies the position it needs when it is requested, so
 * the fired ball may be gone before the delay has run out. The match list is shared through
 * BallCreator; nothing here empties it or looks for duplicates.
 */
#include "ball/power/PowerBlasts.h"

#include <functional>
#include <memory>

#include "ball/ball.h"
#include "ball/power/BlastCells.h"
#include "ball/power/EffectSpawn.h"
#include "board/BallCreator.h"
#include "engine/core/Engine.h"
#include "fx/SoundBase.h"

namespace {
ball* ballAt(int r, int c) {
  engine::GameObject* o = BallCreator::GetBallObject(r, c);
  return o ? o->getComponent<ball>() : nullptr;
}

void take(ball& b) { BallCreator::connectedMatchBubbles.push_back(b.gameObject()); }

void play(engine::AudioClip SoundBase::*clip) {
  if (SoundBase* s = SoundBase::Instance) s->Play(s->*clip);
}

// Frames and lifetimes of the effects (the pictures' frame counts).
constexpr float kEffectFps = 20;
constexpr int kBombFrames = 8;
constexpr int kLineFrames = 6;
constexpr int kUpFrames = 4;

// Built on the first call and kept, so the frame names are put together once; lineLook and upLook
// work the same way.
const EffectLook& bombLook() {
  static const EffectLook look{"Prefabs/BombEffect", "BombEffect(Clone)", EffectFrames("bomb_effect", kBombFrames),
                               kEffectFps, "Ball", 60};
  return look;
}
const EffectLook& lineLook() {
  static const EffectLook look{"Prefabs/LineEffect", "LineEffect(Clone)", EffectFrames("line_effect", kLineFrames),
                               kEffectFps, "Ball", 60};
  return look;
}
const EffectLook& upLook() {
  static const EffectLook look{"Prefabs/UpEffect", "UpEffect(Clone)", EffectFrames("up_effect", kUpFrames), kEffectFps,
                               "Ball", 60};
  return look;
}

// Runs fn after the delay (at once for none); the effects outlive the balls that fired them.
void afterDelay(engine::Engine& e, float delay, std::function<void()> fn) {
  // Without a delay fn runs inside this call, so the sound and the effect have started before the
  // caller goes on.
  if (delay <= 0) {
    fn();
    return;
  }
  e.tweens().delayedCall(delay, std::move(fn));
}

// Moves the up effect through the points one after another, then lets it go.
void climb(engine::GameObject* effect, std::shared_ptr<std::vector<engine::Vec3>> points, size_t i) {
  if (!effect) return;
  engine::Engine& e = effect->engine();
  // Past the last point the effect is destroyed; an empty path ends here on the first call.
  if (i >= points->size()) {
    e.destroy(effect);
    return;
  }
  engine::Vec3 p = (*points)[i];
  // The tween ends later, so its callback holds a handle and the shared points instead of a raw
  // pointer; if the effect is gone by then, the null check above ends the climb.
  engine::Handle<engine::GameObject> h(effect);
  e.tweens()
      .move(effect, {p.x, p.y, effect->position().z}, BallCreator::paopaopoliedelaytime)
      .onComplete([h, points, i] { climb(h.get(), points, i + 1); });
}
}  // namespace

void findMatchedBubblesWithBombBall(ball& bomb) {
  take(bomb);
  bomb.normalexplode = false;
  for (auto [r, c] : BombCells(bomb.layout_row, bomb.layout_col))
    if (ball* b = ballAt(r, c)) {
      b->normalexplode = false;
      b->shouldDestory = true;
      take(*b);
    }
}

std::vector<engine::Vec3> findMatchedBubblesWithUpBall(ball& up) {
  take(up);
  std::vector<engine::Vec3> path;
  BallCreator* creator = BallCreator::Instance;
  for (auto [r, c] : UpCells(up.layout_row, up.layout_col)) {
    if (ball* b = ballAt(r, c)) {
      // normalexplode is left alone here, unlike in the bomb and line blasts, which keeps the
      // staggered popping.
      b->shouldDestory = true;
      take(*b);
    }
    // Empty cells add their point too, so the flame climbs the whole path even through gaps.
    path.push_back(creator ? creator->posByYX(r, c) : engine::Vec3{});
  }
  return path;
}

void findMatchedBubblesWithBlotBall(int row, bool shouldDestory) {
  // A fired line ball is not taken separately: it joins the match as a member of its own row, so
  // it must still be on the board.
  for (auto [r, c] : LineCells(row))
    if (ball* b = ballAt(r, c)) {
      b->normalexplode = false;
      if (shouldDestory) b->shouldDestory = true;
      take(*b);
    }
}

void FirePowerBallBlast(ball& power, FireCause cause, BallColor shotKind) {
  engine::GameObject* o = power.gameObject();
  const FireRule rule = FireRuleFor(power.ball_color, cause, shotKind);
  const float delay = rule.effectDelay;
  switch (power.ball_color) {
    case BallColor::bomb:
      findMatchedBubblesWithBombBall(power);
      ShowBombEffect(o, delay);
      break;
    case BallColor::up:
      // The match is filled while this argument is evaluated, so the balls are taken now even when
      // the flame starts later.
      ShowUpEffect(o, findMatchedBubblesWithUpBall(power), delay);
      break;
    case BallColor::line:
      findMatchedBubblesWithBlotBall(power.layout_row, rule.setsShouldDestory);
      ShowLineEffect(o, delay);
      break;
    default:
      break;
  }
}

void ShowBombEffect(engine::GameObject* obj, float delaytime) {
  if (!obj) return;
  engine::Engine& e = obj->engine();
  engine::Vec3 at = obj->position();
  afterDelay(e, delaytime, [&e, at] {
    play(&SoundBase::newbomb);
    // 8 frames at 20 per second give a life of 0.4 s.
    SpawnEffect(e, bombLook(), nullptr, {at.x, at.y, -8}, kBombFrames / kEffectFps);
  });
}

void ShowLineEffect(engine::GameObject* obj, float delaytime) {
  if (!obj) return;
  engine::Engine& e = obj->engine();
  engine::Vec3 at = obj->position();
  afterDelay(e, delaytime, [&e, at] {
    play(&SoundBase::newline);
    // x is 0 instead of the ball's own, so the beam lies the same for every column; it lives 6 /
    // 20 = 0.3 s.
    SpawnEffect(e, lineLook(), nullptr, {0, at.y, at.z}, kLineFrames / kEffectFps);
  });
}

void ShowUpEffect(engine::GameObject* obj, std::vector<engine::Vec3> upPositions, float delaytime) {
  if (!obj) return;
  engine::Engine& e = obj->engine();
  engine::Vec3 at = obj->position();
  auto points = std::make_shared<std::vector<engine::Vec3>>(std::move(upPositions));
  afterDelay(e, delaytime, [&e, at, points] {
    play(&SoundBase::newup);
    // No lifetime is given, because the length of the climb depends on the number of points; climb
    // destroys the effect at the end.
    engine::GameObject* effect = SpawnEffect(e, upLook(), nullptr, {at.x, at.y, -8}, 0);
    climb(effect, points, 0);
  });
}
