/*
 * Runs a popup's whole motion as tweens set up once in start, with no work per frame.
 */
#include "play/PopupRise.h"

#include "engine/core/Engine.h"
#include "engine/scene/FieldReader.h"

namespace {
void fadeAll(engine::TweenManager& tw, engine::GameObject* o, float delay, float time) {
  tw.fade(o, 0, time).setDelay(delay);
  for (const auto& c : o->children()) fadeAll(tw, c.get(), delay, time);
}
}  // namespace

void PopupRise::readFields(engine::FieldReader& r) {
  r.read("distance", distance);
  r.read("duration", duration);
  r.read("fadeFrom", fadeFrom);
}

void PopupRise::start() {
  engine::GameObject* o = gameObject();
  engine::TweenManager& tw = engine().tweens();
  engine::Vec3 p = o->localPosition();
  tw.moveLocal(o, {p.x, p.y + distance, p.z}, duration).setEase(engine::Ease::OutQuad);
  // Delay and fade time add up to duration, so rise and fade end together: with 1 s and 0.5, the
  // fade runs from 0.5 s to 1 s.
  fadeAll(tw, o, duration * fadeFrom, duration * (1 - fadeFrom));
}
