/*
 * Copies the configured tweens into live lists when started, then each frame starts those whose
 * delay is up, writes the values of the running ones to the object and, when looping, rewinds the
 * set once all have ended. The started and ended flags and the startTime of each live tween carry
 * the state from frame to frame. StartDue has to come before Apply, which skips a tween until its
 * start value has been captured.
 */
#include "fx/Tweener.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/FieldReader.h"
#include "engine/ui/Image.h"

namespace {

engine::Ease readEase(engine::FieldReader& r) {
  std::string name = r.get<std::string>("ease", "Linear");
  if (auto e = engine::easeFromName(name)) return *e;
  r.error("ease", "unknown easing \"" + name + "\"");
  return engine::Ease::Linear;
}

void readBase(engine::FieldReader& r, BaseTweenObject& t) {
  r.read("totalTime", t.totalTime);
  r.read("delay", t.delay);
  r.read("id", t.id);
  t.ease = readEase(r);
  if (t.totalTime < 0) {
    r.error("totalTime", "a tween cannot take negative time");
    t.totalTime = 0;
  }
}

// Seconds into the tween, and whether this frame is its last (t has passed totalTime).
bool progress(const BaseTweenObject& t, double now, float& at) {
  // Subtracted as doubles and narrowed afterwards, so a long game time costs no precision.
  at = float(now - (t.startTime + t.delay));
  // The test is strict: with startTime 10, delay 0.5 and totalTime 1, a frame at 11.5 already
  // writes the target, but only the first frame after it ends the tween.
  return t.totalTime <= 0 || at > t.totalTime;
}

// A restarted tween keeps its captured start but still waits out its delay before it moves the
// object (otherwise a later tween of a looping set would pull the object to its start at once).
bool waiting(const BaseTweenObject& t, double now) { return now < t.startTime + t.delay; }

}  // namespace

float Tweener::Evaluate(engine::Ease ease, float t, float start, float change, float total) {
  // A total of zero must not reach the division below.
  if (total <= 0) return start + change;
  // The curve is held at its end once t passes the total, so the last frame lands on the target.
  return start + change * engine::ease(ease, std::clamp(t / total, 0.0f, 1.0f));
}

void Tweener::readFields(engine::FieldReader& r) {
  r.each("positions", [&](engine::FieldReader& e) {
    TweenPositionObject t;
    readBase(e, t);
    e.read("tweenValue", t.tweenValue);
    positions.push_back(t);
  });
  r.each("rotations", [&](engine::FieldReader& e) {
    TweenRotationObject t;
    readBase(e, t);
    e.read("tweenValue", t.tweenValue);
    rotations.push_back(t);
  });
  r.each("alphas", [&](engine::FieldReader& e) {
    TweenAlphaObject t;
    readBase(e, t);
    e.read("tweenValue", t.tweenValue);
    alphas.push_back(t);
  });
  r.read("loopArray", loopArray);
}

template <class T>
void Tweener::Begin(std::vector<T>& list, double now) {
  for (T& t : list) {
    t.startTime = now;
    t.started = false;
    t.ended = false;
  }
}

void Tweener::start() {
  double now = engine().time().time;
  livePositions_ = positions;
  liveRotations_ = rotations;
  liveAlphas_ = alphas;
  Begin(livePositions_, now);
  Begin(liveRotations_, now);
  Begin(liveAlphas_, now);
}

// Ends only tweens that have started; one still waiting out its delay is untouched and takes over
// in its turn. Tweens with the same id run on side by side.
void Tweener::EndOthers(TweenType type, const std::string& id, const BaseTweenObject* except) {
  auto endIn = [&](auto& list) {
    for (auto& t : list)
      if (&t != except && t.started && !t.ended && t.id != id) t.ended = true;
  };
  if (type == TweenType::TweenPosition) endIn(livePositions_);
  if (type == TweenType::TweenRotation) endIn(liveRotations_);
  if (type == TweenType::TweenAlpha) endIn(liveAlphas_);
}

void Tweener::StartDue(double now) {
  engine::GameObject* o = gameObject();
  auto due = [now](const BaseTweenObject& t) { return !t.started && !t.ended && now >= t.startTime + t.delay; };
  for (auto& t : livePositions_)
    if (due(t)) {
      // Read when the delay is up, not in start(), so the tween sets off from wherever the object
      // is by then. If two tweens with different ids come due in one frame, the later in the list
      // ends the earlier, which is already marked started.
      t.startValue = o->position();
      EndOthers(t.tweenType, t.id, &t);
      t.started = true;
    }
  for (auto& t : liveRotations_)
    if (due(t)) {
      t.startValue = {0, 0, o->rotation()};
      EndOthers(t.tweenType, t.id, &t);
      t.started = true;
    }
  for (auto& t : liveAlphas_)
    if (due(t)) {
      t.startValue = CurrentAlpha();
      EndOthers(t.tweenType, t.id, &t);
      t.started = true;
    }
}

void Tweener::Apply(double now) {
  engine::GameObject* o = gameObject();
  float at = 0;
  for (auto& t : livePositions_) {
    if (!t.started || t.ended || waiting(t, now)) continue;
    bool last = progress(t, now, at);
    engine::Vec3 d = t.tweenValue - t.startValue;
    o->setPosition({Evaluate(t.ease, at, t.startValue.x, d.x, t.totalTime),
                    Evaluate(t.ease, at, t.startValue.y, d.y, t.totalTime),
                    Evaluate(t.ease, at, t.startValue.z, d.z, t.totalTime)});
    // Set after the write, so the last frame still lands the object on its target.
    t.ended = last;
  }
  for (auto& t : liveRotations_) {
    if (!t.started || t.ended || waiting(t, now)) continue;
    bool last = progress(t, now, at);
    o->setRotation(Evaluate(t.ease, at, t.startValue.z, t.tweenValue.z - t.startValue.z, t.totalTime));
    t.ended = last;
  }
  for (auto& t : liveAlphas_) {
    if (!t.started || t.ended || waiting(t, now)) continue;
    bool last = progress(t, now, at);
    SetAlpha(Evaluate(t.ease, at, t.startValue, t.tweenValue - t.startValue, t.totalTime));
    t.ended = last;
  }
  engine().markDirty();
}

bool Tweener::Finished() const {
  // all_of holds for an empty list, so a kind without tweens does not keep the set from finishing.
  auto done = [](const auto& list) { return std::all_of(list.begin(), list.end(), [](auto& t) { return t.ended; }); };
  return done(livePositions_) && done(liveRotations_) && done(liveAlphas_);
}

void Tweener::Restart(double now) {
  // Every tween runs again from the value it captured the first time (they all started, or they
  // could not all have ended), delays included.
  auto again = [now](auto& list) {
    for (auto& t : list) {
      t.startTime = now;
      // started stays true, which keeps StartDue from capturing a new start value on the next
      // round.
      t.ended = false;
    }
  };
  again(livePositions_);
  again(liveRotations_);
  again(liveAlphas_);
}

void Tweener::update() {
  if (livePositions_.empty() && liveRotations_.empty() && liveAlphas_.empty()) return;
  double now = engine().time().time;
  StartDue(now);
  Apply(now);
  // Checked after Apply, so the targets have been written before the set rewinds; the delays then
  // count from this frame.
  if (loopArray && Finished()) Restart(now);
}

float Tweener::CurrentAlpha() const {
  engine::GameObject* o = gameObject();
  // An Image wins over a SpriteRenderer here and in SetAlpha; both must keep that order, or a
  // tween would start from one component's alpha and write to the other's.
  if (auto* img = o->getComponent<engine::Image>()) return img->color.a;
  if (auto* r = o->getComponent<engine::SpriteRenderer>()) return r->color.a;
  return 1;
}

void Tweener::SetAlpha(float a) {
  engine::GameObject* o = gameObject();
  if (auto* img = o->getComponent<engine::Image>()) {
    img->color.a = a;
  } else if (auto* r = o->getComponent<engine::SpriteRenderer>()) {
    r->color.a = a;
  }
}
