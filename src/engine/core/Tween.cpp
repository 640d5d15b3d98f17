/*
 * Runs timed changes in two stages: a factory such as move or fade stores a starter, and the first
 * seek past the delay calls it to read the start value and build the applier, which then receives
 * eased progress. The manager owns the tweens, and its update advances the live ones that are
 * neither paused nor part of a sequence. A sequence has a driving tween of its own, whose applier
 * seeks the parts. Ending a tween only marks it dead; update erases it after its walk, so a
 * reference from a factory must not be kept beyond the tween's end.
 */
#include "engine/core/Tween.h"

#include <algorithm>
#include <cmath>

namespace engine {

Tween& Tween::onCompleteMessage(GameObject* target, std::string message) {
  Handle<GameObject> h(target);
  // The earlier callback is wrapped and runs first, so messages add up, while a later onComplete
  // call replaces the whole chain.
  auto previous = std::move(onComplete_);
  onComplete_ = [h, message = std::move(message), previous = std::move(previous)] {
    if (previous) previous();
    if (GameObject* o = h.get()) o->sendMessage(message);
  };
  return *this;
}

// A loop count of 0 or -1 counts as one loop. Delay 0.5, duration 2 and 3 loops give 6.5 seconds.
float Tween::totalDuration() const { return delay_ + duration_ * static_cast<float>(std::max(loops_, 1)); }

bool Tween::seek(float t) {
  elapsed_ = t;
  if (t < delay_) return false;
  // The start value is read here and not at creation, so a delayed tween sets off from wherever
  // its object is when the delay ends.
  if (!begun_) {
    begun_ = true;
    if (starter_) applier_ = starter_();
  }
  float local = t - delay_;
  bool done = false;
  float p = 1;
  int loop = 0;
  // Without a length there is nothing to divide by: the tween is done at once, with p left at 1.
  if (duration_ <= 0) {
    done = true;
    loop = std::max(loops_, 1) - 1;
  } else {
    float loopsDone = local / duration_;
    // A negative loop count never gets in here, which is what makes it endless.
    if (loops_ >= 0 && loopsDone >= static_cast<float>(std::max(loops_, 1))) {
      done = true;
      // Progress stays at 1 on the last loop's index, so the final value is exact. A ping-pong of
      // 2 loops ends on index 1 and is flipped to 0, back at its start.
      loop = std::max(loops_, 1) - 1;
    } else {
      // With duration 2 and local time 5, loopsDone is 2.5: loop index 2, halfway through.
      loop = static_cast<int>(std::floor(loopsDone));
      p = loopsDone - static_cast<float>(loop);
    }
  }
  if (loopType_ == LoopType::PingPong && (loop % 2) == 1) p = 1 - p;
  float e = ease(ease_, p);
  if (applier_) applier_(e);
  if (onUpdate_) onUpdate_(e);
  return done;
}

void Tween::finish(bool callCallbacks) {
  if (!alive_) return;
  // Cleared before the callback runs, so a callback that kills this same tween finds it dead and
  // completion cannot fire twice.
  alive_ = false;
  if (items_)
    for (auto& item : *items_)
      if (item.tween) {
        // Parts end with their sequence, without their own callbacks, and lose the flag that keeps
        // them from being erased.
        item.tween->alive_ = false;
        item.tween->inSequence_ = false;
      }
  if (callCallbacks && onComplete_) onComplete_();
}

// The part's length is read now, so its delay and loops have to be set before it is placed. With
// end_ at 1, a 2-second tween placed at 0.5 moves end_ to 2.5.
Sequence& Sequence::insert(float at, Tween& tween) {
  tween.inSequence_ = true;
  items_.push_back({at, &tween, {}, false});
  lastStart_ = at;
  end_ = std::max(end_, at + tween.totalDuration());
  return *this;
}

Sequence& Sequence::append(Tween& tween) { return insert(end_, tween); }

Sequence& Sequence::join(Tween& tween) { return insert(lastStart_, tween); }

Sequence& Sequence::appendInterval(float seconds) {
  // Only the end moves; a join after this still starts with the tween placed last.
  end_ += seconds;
  return *this;
}

Sequence& Sequence::appendCallback(std::function<void()> fn) {
  items_.push_back({end_, nullptr, std::move(fn), false});
  return *this;
}

Tween& TweenManager::make(GameObject* target, float duration, Tween::Starter starter) {
  auto t = std::unique_ptr<Tween>(new Tween());
  t->number_ = nextNumber_++;
  t->target_ = Handle<GameObject>(target);
  // Remembers that there was a target, so update can tell a tween whose object has gone from one
  // that never had any.
  t->hasTarget_ = target != nullptr;
  t->duration_ = duration;
  t->starter_ = std::move(starter);
  // The list holds pointers, so the returned reference survives when the vector grows.
  tweens_.push_back(std::move(t));
  return *tweens_.back();
}

Tween& TweenManager::move(GameObject* target, Vec3 to, float duration) {
  Handle<GameObject> h(target);
  return make(target, duration, [h, to]() -> Tween::Applier {
    Vec3 from = h ? h->position() : Vec3{};
    return [h, from, to](float e) {
      if (GameObject* o = h.get()) o->setPosition(Vec3::lerp(from, to, e));
    };
  });
}

Tween& TweenManager::moveLocal(GameObject* target, Vec3 to, float duration) {
  Handle<GameObject> h(target);
  return make(target, duration, [h, to]() -> Tween::Applier {
    Vec3 from = h ? h->localPosition() : Vec3{};
    return [h, from, to](float e) {
      if (GameObject* o = h.get()) o->setLocalPosition(Vec3::lerp(from, to, e));
    };
  });
}

namespace {
// Any axis other than 0 and 1 means z.
float& axisOf(Vec3& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }
}  // namespace

Tween& TweenManager::moveAxis(GameObject* target, int axis, float to, float duration, bool local) {
  Handle<GameObject> h(target);
  return make(target, duration, [h, axis, to, local]() -> Tween::Applier {
    Vec3 start = h ? (local ? h->localPosition() : h->position()) : Vec3{};
    float from = axisOf(start, axis);
    return [h, axis, from, to, local](float e) {
      GameObject* o = h.get();
      if (!o) return;
      // The position is read afresh at every step and just one component replaced, so tweens on
      // different axes of one object can run together.
      Vec3 p = local ? o->localPosition() : o->position();
      axisOf(p, axis) = from + (to - from) * e;
      local ? o->setLocalPosition(p) : o->setPosition(p);
    };
  });
}

Tween& TweenManager::scale(GameObject* target, Vec3 to, float duration) {
  Handle<GameObject> h(target);
  return make(target, duration, [h, to]() -> Tween::Applier {
    Vec3 from = h ? h->localScale() : Vec3{1, 1, 1};
    return [h, from, to](float e) {
      if (GameObject* o = h.get()) o->setLocalScale(Vec3::lerp(from, to, e));
    };
  });
}

Tween& TweenManager::rotate(GameObject* target, float toDegrees, float duration) {
  Handle<GameObject> h(target);
  return make(target, duration, [h, toDegrees]() -> Tween::Applier {
    float from = h ? h->localRotation() : 0;
    return [h, from, toDegrees](float e) {
      if (GameObject* o = h.get()) o->setLocalRotation(from + (toDegrees - from) * e);
    };
  });
}

Tween& TweenManager::fade(GameObject* target, float toAlpha, float duration) {
  Handle<GameObject> h(target);
  return make(target, duration, [h, toAlpha]() -> Tween::Applier {
    GameObject* o = h.get();
    Handle<Component> channelOwner;
    float from = 1;
    if (o)
      for (auto& c : o->components())
        if (float* a = c->alphaChannel()) {
          // The first component with an alpha channel is taken. It is kept by handle and its
          // channel fetched again at each step, so a component that has gone is skipped; if none
          // was found, the tween just runs out its time.
          channelOwner = Handle<Component>(c.get());
          from = *a;
          break;
        }
    return [channelOwner, from, toAlpha](float e) {
      if (Component* c = channelOwner.get())
        if (float* a = c->alphaChannel()) *a = from + (toAlpha - from) * e;
    };
  });
}

Tween& TweenManager::value(float from, float to, float duration, std::function<void(float)> set) {
  // Having no target, this tween is out of reach of the calls that take an object; use its id or
  // number.
  return make(nullptr, duration, [from, to, set = std::move(set)]() -> Tween::Applier {
    return [from, to, set](float e) { set(from + (to - from) * e); };
  });
}

namespace {

// The curve runs from p1 at t = 0 to p2 at t = 1; p0 and p3 only shape the bend.
Vec3 catmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
  float t2 = t * t, t3 = t2 * t;
  return (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 + (p1 * 3 - p0 - p2 * 3 + p3) * t3) * 0.5f;
}

// Turns the control points into a polyline walked at constant speed.
std::vector<Vec3> samplePath(const std::vector<Vec3>& pts, PathType type) {
  if (type == PathType::Linear || pts.size() < 3) return pts;
  std::vector<Vec3> out;
  const int kSamples = 16;
  for (size_t i = 0; i + 1 < pts.size(); ++i) {
    // The first and last segments lack an outer neighbour, so the end point stands in for it.
    Vec3 p0 = i == 0 ? pts[0] : pts[i - 1];
    Vec3 p3 = i + 2 < pts.size() ? pts[i + 2] : pts[i + 1];
    for (int s = 0; s < kSamples; ++s)
      out.push_back(catmullRom(p0, pts[i], pts[i + 1], p3, static_cast<float>(s) / kSamples));
  }
  // Segments are sampled from 0 to 15/16, which leaves out the final point. Three control points
  // give 2 * 16 + 1 = 33 points.
  out.push_back(pts.back());
  return out;
}

// Finds the point by distance walked. With cumulative lengths 0, 2, 6 and e = 0.5, d is 3, the
// index is 2 and f is (3 - 2) / 4 = 0.25. Easing values outside 0 to 1 are held at the ends.
Vec3 pointAlong(const std::vector<Vec3>& poly, const std::vector<float>& cumulative, float e) {
  if (poly.size() == 1) return poly[0];
  float total = cumulative.back();
  if (total <= 0) return poly.back();
  float d = std::clamp(e, 0.0f, 1.0f) * total;
  auto it = std::upper_bound(cumulative.begin(), cumulative.end(), d);
  // At the full distance upper_bound returns the end, so the index is pulled back to the last
  // point.
  size_t i = std::min<size_t>(static_cast<size_t>(it - cumulative.begin()), poly.size() - 1);
  if (i == 0) return poly[0];
  float seg = cumulative[i] - cumulative[i - 1];
  float f = seg > 0 ? (d - cumulative[i - 1]) / seg : 1;
  return Vec3::lerp(poly[i - 1], poly[i], f);
}

}  // namespace

Tween& TweenManager::path(GameObject* target, std::vector<Vec3> nodes, float duration, PathType type,
                          bool local) {
  Handle<GameObject> h(target);
  return make(target, duration, [h, nodes = std::move(nodes), type, local]() -> Tween::Applier {
    std::vector<Vec3> pts;
    if (h) pts.push_back(local ? h->localPosition() : h->position());
    pts.insert(pts.end(), nodes.begin(), nodes.end());
    if (pts.empty()) return {};
    // Shared, so copies of the applier use one table instead of duplicating the points.
    auto poly = std::make_shared<std::vector<Vec3>>(samplePath(pts, type));
    auto cumulative = std::make_shared<std::vector<float>>();
    cumulative->push_back(0);
    for (size_t i = 1; i < poly->size(); ++i)
      cumulative->push_back(cumulative->back() + Vec3::distance((*poly)[i - 1], (*poly)[i]));
    return [h, poly, cumulative, local](float e) {
      GameObject* o = h.get();
      if (!o) return;
      Vec3 p = pointAlong(*poly, *cumulative, e);
      local ? o->setLocalPosition(p) : o->setPosition(p);
    };
  });
}

Tween& TweenManager::delayedCall(float seconds, std::function<void()> fn) {
  // With zero duration, the first seek that reaches the delay also completes the tween and calls
  // fn.
  return make(nullptr, 0, {}).setDelay(seconds).onComplete(std::move(fn));
}

Sequence& TweenManager::sequence() {
  auto seq = std::make_unique<Sequence>();
  Sequence* s = seq.get();
  Tween& self = make(nullptr, 0, [s]() -> Tween::Applier {
    // The length is taken over when the timeline starts, and seek reads duration_ only after this
    // starter has run. Parts therefore have to be placed before then.
    s->self_->duration_ = s->end_;
    return [s](float e) {
      const bool last = e >= 1;
      float t = last ? s->end_ : e * s->end_;
      for (auto& item : s->items_) {
        // The last step skips nothing, so parts and callbacks that a long frame jumped over still
        // run.
        if (t < item.at && !last) continue;
        if (item.tween) {
          // At the end every part is driven to its own end exactly: end_ - at may round below it.
          float local = last ? item.tween->totalDuration() : t - item.at;
          // A finished part is not alive and is passed over from then on.
          if (item.tween->alive_ && item.tween->seek(local)) item.tween->finish(true);
        } else if (!item.called) {
          item.called = true;
          if (item.callback) item.callback();
        }
      }
    };
  });
  s->self_ = &self;
  // Lets finish reach the parts when the driving tween ends.
  self.items_ = &s->items_;
  sequences_.push_back(std::move(seq));
  return *s;
}

void TweenManager::update(float dt, float unscaledDt) {
  updating_ = true;
  // The count is fixed up front: tweens created by callbacks during this walk first advance in the
  // next update.
  size_t count = tweens_.size();
  for (size_t i = 0; i < count; ++i) {
    Tween* t = tweens_[i].get();
    if (!t->alive_ || t->paused_ || t->inSequence_) continue;
    // The object has gone, so the tween ends without its completion callback.
    if (t->hasTarget_ && !t->target_) {
      t->finish(false);
      continue;
    }
    if (t->seek(t->elapsed_ + (t->realTime_ ? unscaledDt : dt))) t->finish(true);
  }
  updating_ = false;
  // Sequences go first, because the test reads their driving tween, which the next erase may free.
  std::erase_if(sequences_, [](const std::unique_ptr<Sequence>& s) { return !s->self_->alive_; });
  // Parts of a live sequence stay until the sequence ends: it still points at them.
  std::erase_if(tweens_, [](const std::unique_ptr<Tween>& t) { return !t->alive_ && !t->inSequence_; });
}

int TweenManager::kill(GameObject* target, bool complete) {
  int n = 0;
  // Walked by index, since a completion callback may create a tween and reallocate the vector.
  for (size_t i = 0; i < tweens_.size(); ++i) {
    Tween* t = tweens_[i].get();
    if (t->alive_ && t->hasTarget_ && t->target_.get() == target) {
      if (complete) t->seek(t->totalDuration());
      t->finish(complete);
      ++n;
    }
  }
  return n;
}

int TweenManager::kill(std::string_view id, bool complete) {
  int n = 0;
  for (size_t i = 0; i < tweens_.size(); ++i) {
    Tween* t = tweens_[i].get();
    if (t->alive_ && t->id_ == id) {
      if (complete) t->seek(t->totalDuration());
      t->finish(complete);
      ++n;
    }
  }
  return n;
}

bool TweenManager::kill(int number, bool complete) {
  for (size_t i = 0; i < tweens_.size(); ++i) {
    Tween* t = tweens_[i].get();
    if (t->alive_ && t->number_ == number) {
      if (complete) t->seek(t->totalDuration());
      t->finish(complete);
      return true;
    }
  }
  return false;
}

int TweenManager::setPaused(GameObject* target, bool paused) {
  int n = 0;
  for (auto& t : tweens_)
    if (t->alive_ && t->hasTarget_ && t->target_.get() == target) {
      t->paused_ = paused;
      ++n;
    }
  return n;
}

int TweenManager::setPaused(std::string_view id, bool paused) {
  int n = 0;
  for (auto& t : tweens_)
    if (t->alive_ && t->id_ == id) {
      t->paused_ = paused;
      ++n;
    }
  return n;
}

bool TweenManager::isTweening(GameObject* target) const {
  // Tweens still in their delay, paused or waiting in a sequence count too.
  for (auto& t : tweens_)
    if (t->alive_ && t->hasTarget_ && t->target_.get() == target) return true;
  return false;
}

bool TweenManager::hasEndingTween(GameObject* target) const {
  for (auto& t : tweens_)
    if (t->alive_ && !t->paused_ && t->loops_ >= 0 && t->hasTarget_ && t->target_.get() == target) return true;
  return false;
}

size_t TweenManager::size() const {
  size_t n = 0;
  for (auto& t : tweens_) n += t->alive_ ? 1 : 0;
  return n;
}

void TweenManager::clear() {
  for (auto& t : tweens_) t->alive_ = false;
  // While update is walking the list nothing may be freed, so a clear from a callback only marks
  // the tweens dead.
  if (!updating_) {
    sequences_.clear();
    tweens_.clear();
  }
}

}  // namespace engine
