/*
 * Twinkles a star in an endless routine. On waking it captures the placed position, scale and
 * radius, then hides the star by scaling it to zero; the routine works from these captured values,
 * because the live transform changes with each twinkle.
 */
#include "fx/StarFlash.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/FieldReader.h"
#include "fx/EffectRandom.h"
#include "fx/SpriteSize.h"

void StarFlash::readFields(engine::FieldReader& r) { star_sprite = r.sprite("star_sprite", star_sprite); }

void StarFlash::awake() {
  engine::GameObject* o = gameObject();
  auto* renderer = o->getComponent<engine::SpriteRenderer>();
  if (renderer && !star_sprite.empty()) renderer->sprite = star_sprite;
  scale_ = o->localScale().x;
  home_ = o->localPosition();
  // Must come before the scale is set to zero below, or the radius would be 0.
  if (renderer) radius_ = SpriteWorldSize(engine(), renderer->sprite).y * std::abs(o->lossyScale().y) / 2;
  o->setLocalScale({0, 0, 1});
}

void StarFlash::onEnable() { startRoutine(Loop()); }

engine::Routine StarFlash::Loop() {
  engine::GameObject* o = gameObject();
  engine::Random random = EffectRandom(*gameObject());
  engine::TweenManager& tw = engine().tweens();
  for (;;) {
    co_await engine::wait(random.range(0.0f, 10.0f));
    tw.kill(o);
    o->setLocalScale({0, 0, 1});
    o->setLocalRotation(0);
    // x and y are drawn separately: a radius of 0.5 moves the star by up to 0.4 on each axis.
    float reach = 0.8f * radius_;
    o->setLocalPosition({home_.x + random.range(-reach, reach), home_.y + random.range(-reach, reach), home_.z});
    // Draws below 0.5 are raised to it, so 0.3 gives half the scale and 0.8 gives 0.8 of it.
    float peak = scale_ * std::max(random.value(), 0.5f);
    engine::Sequence& grow = tw.sequence();
    grow.append(tw.scale(o, {peak, peak, 1}, 0.75f));
    grow.append(tw.scale(o, {0, 0, 1}, 0.75f));
    tw.rotate(o, 360, 1.5f);
    // Counted from the start of the tweens, which take 1.5 seconds, so the star is hidden for the
    // last 2.5.
    co_await engine::wait(4);
    co_await engine::wait(random.range(0.0f, 5.0f));
  }
}
